#pragma once
// A firmware image as it travels to a device: sections in directory order, each with its flash
// address, its length (whole words) and its word-wise checksum, and the data itself.
#include <cstdint>
#include <memory>
#include <vector>

namespace Vt::Updater::Models
{

struct Section
{
    std::uint32_t address = 0;
    std::uint32_t size = 0; // bytes, a multiple of 4
    std::uint32_t crc = 0;

    bool operator==(const Section&) const = default;
};

struct ImageElement
{
    Models::Section section;
    std::vector<std::uint8_t> data; // section.size bytes
};

// One checked image, shared by every device of its product.
using FirmwareImage = std::shared_ptr<const std::vector<ImageElement>>;

} // namespace Vt::Updater::Models
