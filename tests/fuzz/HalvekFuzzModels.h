/*
 * Ties each product id to a function that builds its device and one that checks it, as constants
 * the fuzz program can run. One templated maker serves both device classes, and one checker serves
 * all three entries because it works through the family's shared base class. Limits that differ
 * between models are read from the device's own layout, while the rest are family constants.
 */
#pragma once
// The Halvek stations for the device fuzz program: Halvek of product 111 and of another id (its
// 8-channel tables), and HalvekMx. After every datagram each value the states took from a
// status, a report or a preset lies within its clamps, and the meters are one per level.
#include "FuzzCheck.h"
#include "FuzzModel.h"
#include "devices/halvek/models/impl/Device.h"
#include "devices/halvekmx/models/impl/Device.h"
#include "vt/products/ProductIds.h"

namespace Fuzz::Halvek
{

namespace Family = Devices::HalvekFamily;

template <typename TDevice>
std::shared_ptr<Vt::Device::Models::Impl::Device>
Make(std::shared_ptr<const Vt::Device::Models::IDeviceIdentity> identity)
{
    // The identity is the constructor's only argument, so it alone tells apart two products built
    // from the same class.
    return std::make_shared<TDevice>(std::move(identity));
}

inline void CheckStates(Vt::Device::Models::Impl::Device& base)
{
    // A reference cast throws std::bad_cast on a device outside the family, so an entry pairing
    // this check with another family's maker fails at once.
    auto& device = dynamic_cast<Family::Models::Impl::Device&>(base);
    auto& state = device.DeviceState();
    const auto& layout = device.Layout();
    Check(state.CaptureMeters().size() == layout.numMeters, "one captured level per meter");

    const auto& logic = state.LogicState();
    Check(logic.Role() <= Family::Types::cMaxRole, "the role is Player, Coach or Referee");
    Check(logic.TeamId() <= Family::Types::cMaxId && logic.PlayerId() <= Family::Types::cMaxId,
          "ids are at most 7");
    for (const auto button : {Family::Types::TalkButtonId::Me, Family::Types::TalkButtonId::Team})
    {
        Check(logic.GetButtonMode(button) <= Family::Types::cMaxButtonMode, "a button mode is a ButtonMode");
        // Reads as an implication: with solo flags either value passes, without them a set flag
        // fails.
        Check(layout.hasSoloFlags || !logic.GetIsSolo(button), "no solo flag on a model without them");
    }
    for (const auto e :
         {Family::Types::EncoderId::Game, Family::Types::EncoderId::Team, Family::Types::EncoderId::Me})
    {
        Check(logic.GetVolume(e) <= Family::Types::cMaxVolume, "an encoder volume is at most 100");
        Check(logic.GetPan(e) >= Family::Types::cMinPan && logic.GetPan(e) <= Family::Types::cMaxPan,
              "an encoder pan is within -6..6");
    }
    const auto& mic = state.MicInputState();
    Check(mic.Gain() <= Family::Types::cMaxGain, "a mic gain is at most 71");
    // The cast allows a numeric comparison; a negative value would wrap to a huge one and fail
    // too.
    Check(static_cast<std::uint32_t>(mic.CompressorMode()) <= Family::Types::cMaxCompressorMode,
          "a compressor mode is Light, Normal or Heavy");
    // This limit is inclusive, unlike the bus count below.
    Check(state.GameSourceState().GameSource() <= layout.maxGameSource, "a game source of the model");
    const auto& hp = state.HpSettingsState();
    Check(hp.HpVolume() <= Family::Types::cMaxVolume && hp.HsVolume() <= Family::Types::cMaxVolume,
          "output volumes are at most 100");
    // Buses count from zero, so with 8 buses 7 passes and 8 fails.
    Check(state.MatrixState().CurrentBus() < layout.numMixerBuses, "the current bus is one of the model's");
}

inline constexpr FuzzModel cHalvek16{Vt::Products::ProductIds::Halvek16,
                                     &Make<Devices::Halvek::Models::Impl::Device>, &CheckStates};
inline constexpr FuzzModel cHalvek8{Vt::Products::ProductIds::Halvek8,
                                    &Make<Devices::Halvek::Models::Impl::Device>, &CheckStates};
inline constexpr FuzzModel cHalvekMx{Vt::Products::ProductIds::HalvekMx,
                                     &Make<Devices::HalvekMx::Models::Impl::Device>, &CheckStates};

} // namespace Fuzz::Halvek
