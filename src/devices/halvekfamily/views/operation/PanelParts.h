#pragma once
// The parts the Halvek operation page's panels are made of, so that they look alike: the
// panel's frame, a level meter, a switch, a button that opens another panel, and a theme brush.
#include "devices/halvekfamily/Types.h"
#include "vt/controls/ControlPanel.h"

#include <QBrush>
#include <QString>

#include <functional>

class QCheckBox;
class QPushButton;
class QWidget;

namespace Vt::Controls
{
class BarMeter;
class MicroSlider;
class MultimodeButton;
class PotControl;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

// A panel that tells its view model when it is loaded (shown in its slot) and unloaded
// (hidden, or deleted while shown).
class LoadedPanel : public Vt::Controls::ControlPanel
{
    Q_OBJECT

public:
    ~LoadedPanel() override;

protected:
    // Both outlive the panel's showing (they call into its view model).
    LoadedPanel(std::function<void()> loaded, std::function<void()> unloaded, QWidget* parent);

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::function<void()> m_onLoaded;
    std::function<void()> m_onUnloaded;
    bool m_loaded = false;
};

class PanelParts
{
public:
    PanelParts() = delete;

    // The panel's caption and content; rowPanel: the size of the row's small panels.
    static void SetUp(Vt::Controls::ControlPanel& panel, const QString& caption, QWidget* content,
                      bool rowPanel = true);
    // A settings panel: the row's height, as wide as its slot's column lets it grow (the slots
    // beside it are empty while it shows).
    // A row panel's width again for a new caption: wide enough for it and for what it holds.
    static void FitRowPanel(Vt::Controls::ControlPanel& panel, const QString& caption);
    static void SetUpSettings(Vt::Controls::ControlPanel& panel, const QString& caption, QWidget* content);
    // A vertical level meter, one bar or two.
    static Vt::Controls::BarMeter* Meter(bool stereo, QWidget* parent);
    static QCheckBox* Switch(const QString& text, QWidget* parent);
    static QPushButton* Button(const QString& text, const char* name, QWidget* parent);
    static QBrush ThemeBrush(const char* key);
    // A volume pot (0 to 100 %) and a pan slider (-6 to 6), the formatters set; id: the
    // control's id, which its value-changed event hands on.
    static Vt::Controls::PotControl* VolumePot(int id, QWidget* parent);
    static Vt::Controls::MicroSlider* PanSlider(int id, QWidget* parent);
    // A talk button with its LED, whose id is the button's number.
    static Vt::Controls::MultimodeButton* TalkButton(const QString& text, const char* name,
                                                     Types::TalkButtonId id);
};

} // namespace Devices::HalvekFamily::Views::Operation
