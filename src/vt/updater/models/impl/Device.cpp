/*
 * Drives one device through erasing, programming and verifying, led by the device's own progress
 * replies. A reply is copied to the UI thread, checked and stored by TakeReply, then FollowPhase
 * advances the phase and raises the progress. The owner answers with ContinueUpdating, which picks
 * the next block from the word counts last reported, while OnPoll watches for silence. The state
 * is kept apart from the phase: ArmUpdate must make the device Busy before StartUpdating, since
 * only a Busy device can become Failed.
 */
#include "vt/updater/models/impl/Device.h"

#include "platform/Clock.h"
#include "vt/common/UiContext.h"
#include "vt/lib/Logger.h"
#include "vt/lib/NotNull.h"
#include "vt/updater/models/protocol/SectionDirectory.h"
#include "vt/updater/models/protocol/UpdateData.h"
#include "vt/updater/models/protocol/UpdateProgress.h"

#include <algorithm>
#include <stdexcept>

namespace Vt::Updater::Models::Impl
{

using Protocol::UpdateStatus;
using Vt::Device::Models::Protocol::EOpcode;
using Vt::Device::Models::Protocol::TransactionType;
using Vt::Lib::Logger;

namespace
{

// 0 stands for a device whose product is not known.
std::uint32_t ProductIdOf(const Vt::Device::Models::DeviceInfo& info)
{
    const auto product = info.DeviceIdentity().ProductInfo();
    return product ? product->ProductId() : 0;
}

std::string Format(const char* what, const std::string& name, UpdateStatus status)
{
    return std::string(what) + " " + name + ": " + Protocol::ToString(status);
}

} // namespace

// The initialisers read Info() because deviceInfo has already been moved into the base. The block
// cap is in words: a payload size of 1024 bytes would give 2048 / 4 - 4 = 508. An empty tickSource
// selects the platform clock.
Device::Device(std::shared_ptr<const Vt::Device::Models::DeviceInfo> deviceInfo,
               std::shared_ptr<Network::IUdpHub> hub, TickSource tickSource)
    : BaseDevice(std::move(deviceInfo), std::move(hub)), m_productId(ProductIdOf(*Info())),
      m_friendlyName(Info()->DeviceIdentity().FriendlyName()),
      m_blockLimitCap(2 * Info()->TransportParams().MaxMultiPacketBlockPayloadSize() / 4 - 4),
      m_tickSource(tickSource ? std::move(tickSource) : TickSource(&Platform::Clock::TickCount))
{
    SetDesiredExclusiveAccess(true);
    SetDesiredNoMeter(true);
}

Device::~Device()
{
    // No reply may reach the handler while the members go.
    Transport().Stop();
}

void Device::OnStartStop(bool running)
{
    if (running)
    {
        // The queued call can run after this device is destroyed, so it carries a weak reference
        // to m_alive and tests it before touching any member.
        m_progressSubscription = Transport().OnUpdateProgress().Subscribe(
            [this, alive = std::weak_ptr<int>(m_alive)](const Vt::Lib::NativeReader& reader)
            {
                // Copied here on the receive thread, handled on the UI thread.
                const auto bytes = reader.ConsumeAll();
                Vt::Common::UiContext::Invoke(
                    [this, alive, reply = std::vector<std::uint8_t>(bytes.begin(), bytes.end())]
                    {
                        if (!alive.expired())
                            HandleProgress(reply);
                    });
            });
    }
    else
    {
        m_progressSubscription.Unsubscribe();
    }
    SetState(DeviceUpdateState::Idle);
}

void Device::ArmUpdate()
{
    // Cleared before the state changes, so a listener told of Busy does not read the former
    // reason.
    m_failureReason.clear();
    SetState(DeviceUpdateState::Busy);
}

void Device::StartUpdating(FirmwareImage image)
{
    const auto& elements = Vt::Lib::NotNull(image, "image");
    if (elements.empty() || elements.size() > Protocol::Defs::MaxSections)
        throw std::invalid_argument("image");
    // The whole image is checked before any member changes, so a refused image leaves the current
    // update as it was.
    std::uint32_t totalWords = 0;
    for (const auto& element : elements)
    {
        if (element.section.size % 4 != 0 || element.data.size() != element.section.size)
            throw std::invalid_argument("image");
        totalWords += element.section.size / 4;
    }
    // FollowPhase divides by the total, so it must not be zero.
    if (totalWords == 0)
        throw std::invalid_argument("image");

    // Only the ownership moves: elements still refers to the same vector, now kept alive by
    // m_sections.
    m_sections = std::move(image);
    m_progressWords.fill(0);
    m_totalWords = 0;

    const auto n = static_cast<std::uint32_t>(elements.size());
    const std::uint32_t size = Protocol::SectionDirectory::Size + Protocol::FirmwareSection::Size * n;
    std::vector<std::uint8_t> payload(size);
    Protocol::SectionDirectory{{Protocol::UpdateType::Dfu, Protocol::UpdateCommand::Initialise, 0}, n}.Write(
        payload);
    std::uint32_t at = Protocol::SectionDirectory::Size;
    for (const auto& element : elements)
    {
        // Sizes go out in words, not bytes: a section of 4096 bytes is announced as 1024.
        Protocol::FirmwareSection{element.section.address, element.section.size / 4, element.section.crc}
            .Write(std::span(payload).subspan(at));
        m_totalWords += element.section.size / 4;
        at += Protocol::FirmwareSection::Size;
    }
    Transport().MakePacket(EOpcode::SetUpdate, size, TransactionType::SinglePacket).Write(payload);
    Transport().Send(0);

    m_phase = UpdatePhase::Erase;
    m_percentErased = 0;
    // The erasing time-out counts from here until the first reply.
    m_timeLastReportMs = Now();
    m_onProgressPercent.Raise(0);
}

void Device::HandleProgress(std::span<const std::uint8_t> reply)
{
    // Nothing of ours is under way before the first start: there are no sections to check.
    if (!m_sections)
        return;
    m_timeLastReportMs = Now();
    if (!TakeReply(reply))
    {
        Fail("Invalid response from " + m_friendlyName);
        return;
    }
    // Failure and every value above it count as errors, so FollowPhase sees only the statuses
    // below.
    if (m_status >= UpdateStatus::Failure)
    {
        Fail(Format("Error updating", m_friendlyName, m_status));
        return;
    }
    FollowPhase();
}

// Checks a reply against the image being sent and stores its figures as it goes. After false the
// members may hold part of the reply; HandleProgress then fails the update instead of following
// it.
bool Device::TakeReply(std::span<const std::uint8_t> reply)
{
    if (reply.size() < Protocol::UpdateProgress::Size)
        return false;
    const auto progress = Protocol::UpdateProgress::Read(reply);
    const auto& sections = *m_sections;
    if (progress.numSections != sections.size())
        return false;

    m_status = progress.status;
    m_percentErased = std::min<std::uint32_t>(progress.erasedPercent, 100);
    const std::uint32_t limit = std::min(progress.maxBlockLengthWords, m_blockLimitCap);
    // A block of 4 words or less has no room for data behind its head.
    if (limit <= Protocol::UpdateData::Size / 4)
        return false;
    // The buffer always matches the limit in bytes, which ContinueUpdating relies on when it fills
    // a block up to that limit.
    if (limit != m_maxBlockLengthWords)
    {
        m_maxBlockLengthWords = limit;
        m_txBuffer.assign(std::size_t{limit} * 4, 0);
    }

    // The subtraction cannot wrap, because the head's length was checked above. Three sections
    // need 12 more bytes.
    if (reply.size() - Protocol::UpdateProgress::Size < 4 * sections.size())
        return false;
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        const auto words =
            Vt::Lib::ByteOrder::LoadLe<std::uint32_t>(reply, Protocol::UpdateProgress::Size + 4 * i);
        // ContinueUpdating subtracts this count from the section's words and reads the data from
        // there, so a larger one would wrap and run past the data.
        if (words > sections[i].section.size / 4)
            return false;
        m_progressWords[i] = words;
    }
    return true;
}

// Moves at most one phase per reply. A status that the current phase does not name fails the
// update, and replies after its end change nothing.
void Device::FollowPhase()
{
    switch (m_phase)
    {
    case UpdatePhase::Erase:
        if (m_status == UpdateStatus::Erasing)
        {
            m_onProgressPercent.Raise(m_percentErased * cErasingPercent / 100);
        }
        else if (m_status == UpdateStatus::Receiving)
        {
            // The phase is set before the event, so a handler that calls ContinueUpdating at once
            // already sends the first block.
            m_phase = UpdatePhase::Program;
            m_onProgressPercent.Raise(cErasingPercent);
        }
        else
        {
            Fail(Format("Failed to erase", m_friendlyName, m_status));
        }
        break;
    case UpdatePhase::Program:
        if (m_status == UpdateStatus::Receiving)
        {
            // 64 bits keep done * 100 from overflowing, which 32 bits would do from 42,949,673
            // words on. The division rounds down: 999 of 1000 words give 99.
            std::uint64_t done = 0;
            for (const auto words : m_progressWords)
                done += words;
            const auto p = static_cast<std::uint32_t>(done * 100 / m_totalWords);
            m_onProgressPercent.Raise(p * cProgrammingPercent / 100 + cErasingPercent);
        }
        else if (m_status == UpdateStatus::Verifying)
        {
            m_phase = UpdatePhase::Verify;
            m_onProgressPercent.Raise(100);
        }
        else
        {
            Fail(Format("Failed to program", m_friendlyName, m_status));
        }
        break;
    case UpdatePhase::Verify:
        if (m_status == UpdateStatus::Success)
        {
            SetState(DeviceUpdateState::Success);
            m_phase = UpdatePhase::None;
        }
        else
        {
            Fail(Format("Failed to verify", m_friendlyName, m_status));
        }
        break;
    case UpdatePhase::None:
        break;
    }
}

// Sends from the first section the device has not reported full. No position of its own is kept,
// so calling again before a new report sends the same words again.
void Device::ContinueUpdating()
{
    if (m_phase != UpdatePhase::Program)
        return;
    const auto& sections = *m_sections;
    // At least 1, since TakeReply refuses a limit without room for data. With a limit of 260 words
    // and a head of 4, room is 256; a section of 600 words with 512 done then sends 88 words from
    // its address + 2048.
    const std::uint32_t room = m_maxBlockLengthWords - Protocol::UpdateData::Size / 4;
    for (std::size_t i = 0; i < sections.size(); ++i)
    {
        const auto& element = sections[i];
        const std::uint32_t done = m_progressWords[i];
        const std::uint32_t w = std::min(element.section.size / 4 - done, room);
        if (w == 0)
            continue;
        Protocol::UpdateData{{Protocol::UpdateType::Dfu, Protocol::UpdateCommand::Program, 0},
                             static_cast<std::uint32_t>(i),
                             element.section.address + 4 * done,
                             w}
            .Write(m_txBuffer);
        std::copy_n(element.data.begin() + std::ptrdiff_t{4} * done, std::size_t{4} * w,
                    m_txBuffer.begin() + Protocol::UpdateData::Size);
        // The count covers head and data, 88 + 4 = 92 words in that example; behind them the
        // buffer may still hold an earlier block.
        Transport().SendBlock(EOpcode::SetUpdate, m_txBuffer, w + Protocol::UpdateData::Size / 4);
        m_timeLastReportMs = Now();
        return;
    }
}

void Device::OnPoll(std::uint32_t now)
{
    BaseDevice::OnPoll(now);
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFFB to 5 is 10 ms.
    const std::uint32_t elapsed = now - m_timeLastReportMs;
    switch (m_phase)
    {
    case UpdatePhase::Erase:
        if (elapsed >= cErasingTimeoutMs)
            Fail(m_friendlyName + " timed out while erasing");
        break;
    case UpdatePhase::Program:
        // The final time-out is tested before the retry, so an update being given up is not sent
        // again. A retry leaves m_timeLastReportMs alone, and the silence keeps counting towards
        // this limit.
        if (elapsed >= cProgrammingTimeout)
        {
            Fail(m_friendlyName + " timed out while programming");
        }
        else if (elapsed >= cRetryTimeoutMs)
        {
            Logger::Log(m_friendlyName + " retrying");
            Transport().ResendLastBlock();
            m_onRetrying.Raise();
        }
        break;
    case UpdatePhase::Verify:
        if (elapsed >= cVerifyingTimeout)
            Fail(m_friendlyName + " timed out while verifying");
        break;
    case UpdatePhase::None:
        break;
    }
}

// A device that is not Busy keeps its state, so a finished update stays Success. Phase None stops
// the time-outs and further blocks.
void Device::CancelUpdate()
{
    if (m_state == DeviceUpdateState::Busy)
        SetState(DeviceUpdateState::Failed);
    m_phase = UpdatePhase::None;
}

void Device::FailUpdate(std::string reason)
{
    // The reason is in place before the state change announces it.
    if (m_state == DeviceUpdateState::Busy)
        m_failureReason = std::move(reason);
    CancelUpdate();
}

void Device::Fail(const std::string& line)
{
    Logger::Log(line);
    FailUpdate(line);
}

// Listeners hear real changes only, and State() already returns the new value when they are
// called.
void Device::SetState(DeviceUpdateState state)
{
    if (m_state == state)
        return;
    m_state = state;
    m_onStateChanged.Raise(state);
}

} // namespace Vt::Updater::Models::Impl
