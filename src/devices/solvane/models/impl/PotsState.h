#pragma once
// The 27 pots of the Solvane as level controllers (entry 0: "None"). Their volumes and pans come
// from the status: the receive thread compares each record with what the pots will show once the
// work already queued has run, and queues one work item per changed pot, which stores volume then
// pan on the UI thread (each event only on a real change). Device values are brought into range
// first: volumes 0 to 29, pans -7 to 7. A pot the user turns is sent and kept at once.
#include "devices/solvanecommon/models/IPotsState.h"
#include "devices/solvanecommon/models/impl/Pot.h"
#include "devices/solvanecommon/models/impl/PotSender.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/models/impl/UiInvoker.h"
#include "vt/device/types/VolPan.h"

#include <array>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Devices::Solvane::Models::Impl
{

class PotsState final : public SolvaneCommon::Models::Impl::PotSender,
                        public SolvaneCommon::Models::IPotsState
{
public:
    using Pot = SolvaneCommon::Models::Impl::Pot;
    static constexpr std::size_t cNumPots = 27;

    explicit PotsState(SolvaneCommon::Models::ICommandSender& commandSender);

    std::span<SolvaneCommon::Models::IGainController* const> Pots() const override { return m_list; }
    // Entry i of the list (0: "None").
    Pot& PotAt(std::size_t i) { return *m_pots.at(i); }
    void ForceUpdate() override;

    void SendVolume(SolvaneCommon::Models::Impl::GainController& pot, std::int32_t volume) override;
    void SendPan(SolvaneCommon::Models::Impl::GainController& pot, std::int32_t pan) override;

    // Network receive thread: the 27 pot records of a status.
    void UpdateFromDevice(std::span<const Vt::Device::Types::VolPan> records, bool force);

    // UI thread: preset block 8, for pots 1 to 27 a volume byte and a pan byte, then a u16 0.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any size but 56 is ignored; nothing is sent.
    void DeserialisePreset(std::span<const std::uint8_t> data);

    static Vt::Device::Types::VolPan InRange(Vt::Device::Types::VolPan record);

private:
    void Store(std::size_t i, Vt::Device::Types::VolPan value);

    std::vector<std::unique_ptr<Pot>> m_pots;
    std::vector<SolvaneCommon::Models::IGainController*> m_list;
    mutable std::mutex m_locker;
    // What pots 1 to 27 show once the queued work has run; guarded by m_locker.
    std::array<Vt::Device::Types::VolPan, cNumPots> m_shown{};
    Vt::Device::Models::Impl::UiInvoker m_ui;
};

} // namespace Devices::Solvane::Models::Impl
