#pragma once
// A mixer's front-panel pots as level controllers (entry 0: "None"), one per label. Their
// volumes and pans come from the device's status: the receive thread compares each record with
// what the pots will show once the marked ones are stored, keeps it and marks a changed pot; the
// status receiver's delivery stores volume then pan of each marked pot on the UI thread (each
// event only on a real change). Device values are brought into range first: volumes 0 to the model's maximum,
// pans -7 to 7. A pot the user turns is sent and kept at once.
// Not on the report intake: a status comes many times a second; its marked changes go in one delivery.
#include "devices/solvanecommon/models/IPotsState.h"
#include "devices/solvanecommon/models/impl/Pot.h"
#include "devices/solvanecommon/models/impl/PotSender.h"
#include "vt/device/models/impl/BlockSerialiser.h"
#include "vt/device/types/VolPan.h"

#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace Devices::SolvaneCommon::Models::Impl
{

class PotsState : public PotSender, public Models::IPotsState
{
public:
    // The preset block: type, then a volume and a pan byte per pot and `presetPadding` zero bytes.
    struct Layout
    {
        std::int32_t maxVolume;
        std::uint8_t presetType;
        std::size_t presetPadding;
    };

    PotsState(Models::ICommandSender& commandSender, const std::vector<std::string>& labels, Layout layout);

    std::span<Models::IGainController* const> Pots() const override { return m_list; }
    // Entry i of the list (0: "None").
    Pot& PotAt(std::size_t i) { return *m_pots.at(i); }
    std::size_t NumPots() const { return m_shown.size(); }
    void ForceUpdate() override;

    void SendVolume(GainController& pot, std::int32_t volume) override;
    void SendPan(GainController& pot, std::int32_t pan) override;

    // Network receive thread: the pot records, control 0 first (at most one per pot); true when
    // a pot is to be stored.
    bool UpdateFromDevice(std::span<const Vt::Device::Types::VolPan> records, bool force);
    // UI thread: stores the pots marked since the last call with their latest records.
    void DeliverFromDevice();

    // UI thread.
    void SerialisePreset(Vt::Device::Models::Impl::BlockSerialiser& serialiser) const;
    // A block of any other size than the preset's is ignored; nothing is sent.
    void DeserialisePreset(std::span<const std::uint8_t> data);

    Vt::Device::Types::VolPan InRange(Vt::Device::Types::VolPan record) const;

private:
    void Store(std::size_t i, Vt::Device::Types::VolPan value);

    Layout m_layout;
    std::vector<std::unique_ptr<Pot>> m_pots;
    std::vector<Models::IGainController*> m_list;
    mutable std::mutex m_locker;
    // What pots 1 to n show once the marked ones are stored, and the marks; guarded by m_locker.
    std::vector<Vt::Device::Types::VolPan> m_shown;
    std::vector<std::uint8_t> m_due;
};

} // namespace Devices::SolvaneCommon::Models::Impl
