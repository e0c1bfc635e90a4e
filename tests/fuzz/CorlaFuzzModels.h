#pragma once
// The Corla speakers for the fuzz programs: a Corla of firmware 2.6.0 (the short minimum-solo
// list), one of 2.7.0 (the long list) and a CorlaB, and what their local copy must hold after
// anything the speaker sent: every value inside its range, the minimum solo inside the list of
// the speaker's firmware, the volume 0 to 127, one captured level per meter.
#include "FuzzCheck.h"
#include "FuzzModel.h"
#include "devices/corla/DeviceDefs.h"
#include "devices/corlab/DeviceDefs.h"
#include "devices/corlaspeakers/models/impl/Device.h"
#include "vt/products/ProductIds.h"

namespace Fuzz::Corla
{

namespace Models = Devices::CorlaSpeakers::Models;

inline void CheckLocalCopy(Models::Impl::DeviceState& state)
{
    const auto& s = state.LocalState();
    Check(s.SelectedMix() <= 7, "the selected mix is a mix");
    for (std::uint32_t ch = 0; ch < 4; ++ch)
    {
        Check(s.GetTrim(ch) >= -64 && s.GetTrim(ch) <= 63, "a trim is -64 to 63");
        Check(s.GetDelay(ch) <= 40, "a delay is at most 40 ms");
    }
    for (std::uint32_t slot = 0; slot < 8; ++slot)
        Check(s.GetEqType(slot) <= 3, "an EQ slot holds a known type");
    for (std::uint32_t p = 0; p < 3; ++p)
        Check(s.GetChannelForPriority(p) <= 4, "a priority names a channel");
    Check((s.Priorities() >> 9) == 0, "the priorities' reserved bits are clear");
    Check(s.SoloDim() <= 5 && s.MeterMode() <= 2 && s.Lineup() <= 2 && s.PowerSave() <= 7,
          "the option bytes index their lists");
    Check(s.VolumeBoost() <= 4 && s.VolumeLimit() <= 4 && s.MinVolume() <= 5, "the output's limits fit");
    Check(s.MinSolo() < state.SpeakerState().MinSolos().size(),
          "the minimum solo indexes the list of the speaker's firmware");
    Check(s.Brightness() <= 100 && s.SpeakerGroup() <= 10, "brightness and group fit");
    Check(s.Volume() >= 0 && s.Volume() <= 127, "the volume is 0 to 127");
    Check(state.CaptureMeters().size() == 8, "one captured level per meter");
}

inline void CheckStates(Vt::Device::Models::Impl::Device& device)
{
    CheckLocalCopy(dynamic_cast<Models::Impl::Device&>(device).DeviceState());
}

template <const Models::SpeakerModel& Model, std::uint32_t DfuVersion>
std::shared_ptr<Vt::Device::Models::Impl::Device>
Make(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    return std::make_shared<Models::Impl::Device>(std::move(identity), Model, DfuVersion);
}

inline constexpr FuzzModel cCorlaLegacy{Vt::Products::ProductIds::Corla,
                                        &Make<Devices::Corla::DeviceDefs::Model, 0x2600>, &CheckStates};
inline constexpr FuzzModel cCorla{Vt::Products::ProductIds::Corla,
                                  &Make<Devices::Corla::DeviceDefs::Model, 0x2700>, &CheckStates};
inline constexpr FuzzModel cCorlaB{Vt::Products::ProductIds::CorlaB,
                                   &Make<Devices::CorlaB::DeviceDefs::Model, 0x2700>, &CheckStates};

} // namespace Fuzz::Corla
