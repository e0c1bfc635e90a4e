#pragma once
// The base of every level controller: the value shown (the fixed one while the type is Fixed),
// what a change is sent to, and one Changed event. The Store setters are for its sender and
// its state: they keep a value and raise its event only on a real change. UI thread only.
#include "devices/solvanecommon/models/IGainController.h"
#include "devices/solvanecommon/models/IGainSender.h"
#include "vt/lib/ChangeNotifier.h"

#include <string>

namespace Devices::SolvaneCommon::Models::Impl
{

class GainController : public Vt::Lib::ChangeNotifier<GainControllerEvent>, public Models::IGainController
{
public:
    // The name of a controller that is not a pot.
    static constexpr const char* cNoName = "None";

    GainController(IGainSender& sender, std::int32_t index, std::int32_t position, std::string name,
                   GainControllerType type, std::int32_t fixedVolume = 0);

    std::int32_t Index() const override { return m_index; }
    const std::string& Name() const override { return m_name; }
    bool IsAvailable() const override { return m_isAvailable; }
    std::int32_t Position() const override { return m_position; }
    GainControllerType Type() const override { return m_type; }
    std::int32_t Volume() const override;
    // Sends; the sender decides whether the value is kept at once.
    void SetVolume(std::int32_t volume) override;
    std::int32_t Pan() const override;
    void SetPan(std::int32_t pan) override;

    bool StoreVolume(std::int32_t volume)
    {
        return SetAndNotify(m_volume, volume, GainControllerEvent::Volume);
    }
    bool StorePan(std::int32_t pan) { return SetAndNotify(m_pan, pan, GainControllerEvent::Pan); }
    bool StoreAvailable(bool isAvailable)
    {
        return SetAndNotify(m_isAvailable, isAvailable, GainControllerEvent::Availability);
    }
    // Raises Volume, Pan and Type, so every listener refreshes.
    void ForceUpdate();

protected:
    bool StoreType(GainControllerType type) { return SetAndNotify(m_type, type, GainControllerEvent::Type); }

private:
    IGainSender& m_sender;
    std::int32_t m_index;
    std::int32_t m_position;
    std::string m_name;
    GainControllerType m_type;
    bool m_isAvailable = true;
    std::int32_t m_fixedVolume;
    std::int32_t m_volume = 0;
    std::int32_t m_fixedPan = 0;
    std::int32_t m_pan = 0;
};

} // namespace Devices::SolvaneCommon::Models::Impl
