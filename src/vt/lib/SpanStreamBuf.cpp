/*
 * Lays a standard stream buffer directly over the caller's bytes, without copying them, so the
 * memory must outlive the buffer. The constructor makes the whole range either the get area or the
 * put area, according to the mode. Neither underflow nor overflow is overridden, so the base class
 * reports the end once that area is used up. Position and seeking work on the same area pointers.
 */
#include "vt/lib/SpanStreamBuf.h"

namespace Vt::Lib
{

SpanStreamBuf::SpanStreamBuf(std::span<std::uint8_t> range, Mode mode) noexcept : m_range(range), m_mode(mode)
{
    char* begin = Begin();
    char* end = begin + m_range.size();
    if (m_mode == Mode::Read)
    {
        setg(begin, begin, end);
    }
    else
    {
        setp(begin, end);
    }
}

std::size_t SpanStreamBuf::Position() const noexcept
{
    return static_cast<std::size_t>(m_mode == Mode::Read ? gptr() - eback() : pptr() - pbase());
}

SpanStreamBuf::pos_type SpanStreamBuf::seekoff(off_type off, std::ios_base::seekdir dir,
                                               std::ios_base::openmode which)
{
    const bool wanted =
        m_mode == Mode::Read ? (which & std::ios_base::in) != 0 : (which & std::ios_base::out) != 0;
    // A seek must name the direction this buffer was built for; otherwise it fails and the
    // position stays.
    if (!wanted)
    {
        return pos_type(off_type(-1));
    }
    off_type base = 0;
    if (dir == std::ios_base::cur)
    {
        base = static_cast<off_type>(Position());
    }
    else if (dir == std::ios_base::end)
    {
        base = static_cast<off_type>(m_range.size());
    }
    const off_type target = base + off;
    // The end itself is a valid target. With 10 bytes, an offset of -4 from the end gives 6, while
    // +1 fails before any pointer has moved.
    if (target < 0 || target > static_cast<off_type>(m_range.size()))
    {
        return pos_type(off_type(-1));
    }
    char* begin = Begin();
    char* end = begin + m_range.size();
    if (m_mode == Mode::Read)
    {
        setg(begin, begin + target, end);
    }
    else
    {
        // Puts the write pointer back at the start, because pbump only moves it relatively; the
        // loop then advances it by the full target.
        setp(begin, end);
        // pbump takes an int; the range of a NativeBuffer is at most 32 bits, so step if needed.
        off_type left = target;
        while (left > 0)
        {
            // A target of 0x60000000 takes two steps: 0x40000000, then 0x20000000.
            const int step = left > 0x40000000 ? 0x40000000 : static_cast<int>(left);
            pbump(step);
            left -= step;
        }
    }
    return pos_type(target);
}

SpanStreamBuf::pos_type SpanStreamBuf::seekpos(pos_type pos, std::ios_base::openmode which)
{
    return seekoff(off_type(pos), std::ios_base::beg, which);
}

} // namespace Vt::Lib
