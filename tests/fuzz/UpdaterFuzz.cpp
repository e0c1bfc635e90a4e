// Fuzz entry for what reaches the firmware updater from outside: a device's progress replies
// and a downloaded DfuSe file.
//
// Input: a selector byte.
// - Even: the progress replies of one device. The next byte gives the image: (b % 8) + 1
//   sections of (b / 8 + 1) * 4 words each, plus 1 word for odd sections. Then replies, each a
//   length byte and that many bytes, handed to the device as its receive thread would, each
//   followed by the page's request for the next block and a poll 1 s later.
// - Odd: the rest is a DfuSe file, loaded for the window 0x08000000 + 1 MiB.
//
// Invariants: every progress reported lies in 0 to 100; the block limit is 0 (no valid reply
// yet) or 5 to 710 words; a device reaches Success only through a Success reply while
// verifying. An accepted file yields 1 to 8 elements, each wholly inside the window, of whole
// words, with data of its size and its checksum; the elements hold at least one word.
#include "FuzzCheck.h"
#include "support/MakeIdentity.h"
#include "vt/lib/Crc.h"
#include "vt/updater/models/DfuSe.h"
#include "vt/updater/models/impl/DeviceFactory.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace
{

using Vt::Updater::Models::DeviceUpdateState;
using Vt::Updater::Models::DfuSe;

void FuzzReplies(std::span<const std::uint8_t> in)
{
    if (in.empty())
        return;
    const unsigned sections = in[0] % 8 + 1;
    const std::uint32_t words = (in[0] / 8u + 1) * 4;
    in = in.subspan(1);
    auto image = std::make_shared<std::vector<Vt::Updater::Models::ImageElement>>();
    for (unsigned i = 0; i < sections; ++i)
    {
        Vt::Updater::Models::ImageElement element;
        element.data.assign(std::size_t{4} * (words + i % 2), static_cast<std::uint8_t>(i));
        element.section = {0x08000000 + 0x10000 * i, static_cast<std::uint32_t>(element.data.size()),
                           Vt::Lib::Crc::CalculateCrcStm32(element.data)};
        image->push_back(std::move(element));
    }

    // No end point and no hub: whatever the device sends goes nowhere.
    std::uint32_t now = 0;
    Vt::Updater::Models::Impl::DeviceFactory factory({}, [&now] { return now; });
    auto device = std::dynamic_pointer_cast<Vt::Updater::Models::Impl::Device>(
        factory.CreateDevice(TestSupport::MakeIdentity(Vt::Common::Endpoint(), Vt::Common::Endpoint())));
    auto percents = device->OnProgressPercent().Subscribe(
        [](std::uint32_t percent) { Fuzz::Check(percent <= 100, "progress within 0 to 100"); });
    device->Start();
    device->ArmUpdate();
    device->StartUpdating(image);
    while (!in.empty())
    {
        const std::size_t n = std::min<std::size_t>(in[0], in.size() - 1);
        const auto reply = in.subspan(1, n);
        in = in.subspan(1 + n);
        const bool verifying = device->Phase() == Vt::Updater::Models::UpdatePhase::Verify;
        const bool wasSuccess = device->State() == DeviceUpdateState::Success;
        device->HandleProgress(reply);
        if (device->State() == DeviceUpdateState::Success && !wasSuccess)
            Fuzz::Check(verifying && reply.size() >= 12 && reply[0] == 5,
                        "success only from a verified reply");
        const auto limit = device->MaxBlockLengthWords();
        Fuzz::Check(limit == 0 || (limit > 4 && limit <= 710), "block limit 0 or 5 to 710 words");
        device->ContinueUpdating();
        now += 1000;
        device->OnPoll(now);
    }
    device->Stop();
}

void FuzzFile(std::span<const std::uint8_t> file)
{
    constexpr std::uint64_t cBase = 0x08000000;
    constexpr std::uint64_t cSize = 0x100000;
    const auto result =
        DfuSe::Load(file, static_cast<std::uint32_t>(cBase), static_cast<std::uint32_t>(cSize));
    if (result.failed != DfuSe::Check::None)
    {
        Fuzz::Check(result.elements.empty(), "nothing from a refused file");
        return;
    }
    Fuzz::Check(!result.elements.empty() && result.elements.size() <= 8, "1 to 8 elements");
    std::uint64_t total = 0;
    for (const auto& element : result.elements)
    {
        const auto& s = element.section;
        Fuzz::Check(s.address >= cBase && s.address + std::uint64_t{s.size} <= cBase + cSize,
                    "inside the window");
        Fuzz::Check(s.size % 4 == 0 && element.data.size() == s.size, "whole words of their size");
        Fuzz::Check(s.crc == Vt::Lib::Crc::CalculateCrcStm32(element.data), "the element's checksum");
        total += s.size;
    }
    Fuzz::Check(total > 0, "at least one word");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> in(data + 1, size - 1);
    if (data[0] % 2 == 0)
        FuzzReplies(in);
    else
        FuzzFile(in);
    return 0;
}
