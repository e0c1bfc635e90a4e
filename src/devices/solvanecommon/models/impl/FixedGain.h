/*
 * Constant getters answer from values set at construction, so a strip can be handed this object
 * wherever an IGainController is expected, with no sender or state behind it.
 */
#pragma once
// A level nothing drives: it shows the volume and pan it was made with and takes no change.
#include "devices/solvanecommon/models/IGainController.h"
#include "vt/lib/ChangeNotifier.h"

#include <stdexcept>
#include <string>

namespace Devices::SolvaneCommon::Models::Impl
{

class FixedGain final : public Vt::Lib::ChangeNotifier<GainControllerEvent>, public Models::IGainController
{
public:
    FixedGain(std::int32_t volume, std::int32_t pan) : m_volume(volume), m_pan(pan) {}

    std::int32_t Index() const override { return 0; }
    const std::string& Name() const override { return m_name; }
    bool IsAvailable() const override { return true; }
    std::int32_t Position() const override { return 0; }
    GainControllerType Type() const override { return GainControllerType::Fixed; }
    std::int32_t Volume() const override { return m_volume; }
    // Throws rather than ignoring the call, so a caller has to check Type() for Fixed before it
    // sets a volume or pan.
    void SetVolume(std::int32_t) override { throw std::logic_error("not implemented"); }
    std::int32_t Pan() const override { return m_pan; }
    void SetPan(std::int32_t) override { throw std::logic_error("not implemented"); }

private:
    // Stays empty; the direct levels carry the text "None" instead.
    std::string m_name;
    std::int32_t m_volume;
    std::int32_t m_pan;
};

} // namespace Devices::SolvaneCommon::Models::Impl
