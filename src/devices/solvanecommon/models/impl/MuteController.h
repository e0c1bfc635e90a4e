#pragma once
// The base of every mute controller: the lamp shown (lit while the type is Fixed), what a press
// is sent to, and one Changed event. The Store setters are for its state: they keep a value and
// raise its event only on a real change. UI thread only.
#include "devices/solvanecommon/models/IMuteController.h"
#include "devices/solvanecommon/models/IMuteSender.h"
#include "vt/lib/ChangeNotifier.h"

#include <string>

namespace Devices::SolvaneCommon::Models::Impl
{

class MuteController : public Vt::Lib::ChangeNotifier<MuteControllerEvent>, public Models::IMuteController
{
public:
    // The name of a controller that is not a button.
    static constexpr const char* cNoName = "None";

    MuteController(IMuteSender& sender, std::int32_t index, std::int32_t position, std::string name,
                   MuteControllerType type);

    std::int32_t Index() const override { return m_index; }
    const std::string& Name() const override { return m_name; }
    bool IsAvailable() const override { return m_isAvailable; }
    std::int32_t Position() const override { return m_position; }
    MuteControllerType Type() const override { return m_type; }
    bool IsLedLit() const override
    {
        return m_type == MuteControllerType::Fixed ? m_fixedLedState : m_isLedLit;
    }
    // Sends the press (1) or the release (0).
    void SetIsPressed(bool isPressed) override { m_sender.SendButtonState(*this, isPressed ? 1 : 0); }

    bool StoreLedLit(bool isLit) { return SetAndNotify(m_isLedLit, isLit, MuteControllerEvent::LedState); }
    bool StoreAvailable(bool isAvailable)
    {
        return SetAndNotify(m_isAvailable, isAvailable, MuteControllerEvent::Availability);
    }
    // Raises LedState and Type.
    void ForceUpdate()
    {
        NotifyChanged(MuteControllerEvent::LedState);
        NotifyChanged(MuteControllerEvent::Type);
    }

protected:
    bool StoreType(MuteControllerType type) { return SetAndNotify(m_type, type, MuteControllerEvent::Type); }

private:
    IMuteSender& m_sender;
    std::int32_t m_index;
    std::int32_t m_position;
    std::string m_name;
    MuteControllerType m_type;
    bool m_isAvailable = true;
    bool m_fixedLedState = true;
    bool m_isLedLit = false;
};

} // namespace Devices::SolvaneCommon::Models::Impl
