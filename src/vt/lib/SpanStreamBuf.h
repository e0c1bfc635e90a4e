#pragma once
// A seekable stream buffer over a fixed byte range: reads stop at its end, writes beyond it fail.
// Its position starts at 0 at the start of the range.
#include <cstddef>
#include <cstdint>
#include <ios>
#include <span>
#include <streambuf>

namespace Vt::Lib
{

class SpanStreamBuf : public std::streambuf
{
public:
    enum class Mode
    {
        Read,
        Write
    };

    SpanStreamBuf(std::span<std::uint8_t> range, Mode mode) noexcept;

    // The stream's position within the range.
    std::size_t Position() const noexcept;

protected:
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    char* Begin() const noexcept { return reinterpret_cast<char*>(m_range.data()); }

    std::span<std::uint8_t> m_range;
    Mode m_mode;
};

} // namespace Vt::Lib
