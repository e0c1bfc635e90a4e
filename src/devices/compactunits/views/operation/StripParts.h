#pragma once
// The parts the compact units' strips are made of, so that the strips of all three models look
// alike: a pot with its limit switch and pan slider, a talk button with its mode selector, a
// level meter, and the caption colour that follows the device's alive state.
#include "vt/device/types/ButtonModeEx.h"

#include <QBrush>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QVBoxLayout;

namespace Vt::Controls
{
class BarMeter;
class ControlPanel;
class MicroSlider;
class MultimodeButton;
class PotControl;
} // namespace Vt::Controls

namespace Devices::CompactUnits::Views::Operation
{

// A volume pot, below it the limit switch and, when asked for, the pan slider.
class PotGroup : public QWidget
{
    Q_OBJECT

public:
    PotGroup(bool withPan, QWidget* parent = nullptr);

    Vt::Controls::PotControl& Pot() const { return *m_pot; }
    QCheckBox& LimitSwitch() const { return *m_limit; }
    // Null without a pan slider.
    Vt::Controls::MicroSlider* PanSlider() const { return m_pan; }

private:
    Vt::Controls::PotControl* m_pot;
    Vt::Controls::MicroSlider* m_pan = nullptr;
    QCheckBox* m_limit;
};

class StripParts
{
public:
    StripParts() = delete;

    // The six button modes, in the order of their numbers.
    static QComboBox* ModeSelector(QWidget* parent);
    static int ModeIndex(Vt::Device::Types::ButtonModeEx mode) { return static_cast<int>(mode); }
    static Vt::Device::Types::ButtonModeEx ModeAt(int index)
    {
        return static_cast<Vt::Device::Types::ButtonModeEx>(index);
    }
    static Vt::Controls::MultimodeButton* TalkButton(const QString& text, QWidget* parent);
    // A vertical level meter, one bar or two.
    static Vt::Controls::BarMeter* Meter(bool stereo, QWidget* parent);
    static QCheckBox* Switch(const QString& text, QWidget* parent);
    // The strip's frame: its caption row and its content.
    static void SetUpStrip(Vt::Controls::ControlPanel& strip, QWidget* content);
    // Sets the strip's caption, with room for it whole.
    static void SetCaption(Vt::Controls::ControlPanel& strip, const QString& caption);
    // The alive or the dead caption colour.
    static QBrush CaptionBrush(bool alive);
    static QBrush ThemeBrush(const char* key);
};

} // namespace Devices::CompactUnits::Views::Operation
