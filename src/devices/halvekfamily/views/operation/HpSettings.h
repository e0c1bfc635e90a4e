#pragma once
// The headphone settings panel: the headphone and the headset output's source and volume, each
// in a group of its own, the swap (which moves the two groups, whoever swapped them) and its
// front-panel lock, and the header button that brings the headphone output panel back.
#include "devices/halvekfamily/viewmodels/operation/IHpSettingsVm.h"
#include "devices/halvekfamily/viewmodels/operation/INavigationVm.h"
#include "devices/halvekfamily/views/operation/PanelParts.h"
#include "vt/lib/Event.h"

#include <memory>

class QGridLayout;
class QToolButton;

namespace Vt::Controls
{
class Bindings;
class PotControl;
class RadioGroup;
} // namespace Vt::Controls

namespace Devices::HalvekFamily::Views::Operation
{

class HpSettings : public LoadedPanel
{
    Q_OBJECT

public:
    // The grid columns the two groups take.
    static constexpr int cLeftColumn = 1;
    static constexpr int cRightColumn = 3;

    // The view model and the navigator (the page) outlive the view.
    HpSettings(ViewModels::Operation::IHpSettingsVm& viewModel,
               ViewModels::Operation::INavigationVm& navigator, QWidget* parent = nullptr);
    ~HpSettings() override;

    QWidget& HpPanel() const { return *m_hpPanel; }
    QWidget& HsPanel() const { return *m_hsPanel; }
    // The grid column a group stands in.
    int ColumnOf(const QWidget& group) const;
    Vt::Controls::RadioGroup& HpSources() const { return *m_hpSources; }
    Vt::Controls::RadioGroup& HsSources() const { return *m_hsSources; }
    Vt::Controls::PotControl& HpVolume() const { return *m_hpVolume; }
    Vt::Controls::PotControl& HsVolume() const { return *m_hsVolume; }
    QCheckBox& SwapBox() const { return *m_swap; }
    QCheckBox& SwapLockBox() const { return *m_swapLock; }
    QToolButton& CloseButton() const { return *m_close; }

private:
    QWidget* Group(const QString& title, const char* name, Vt::Controls::RadioGroup*& sources,
                   Vt::Controls::PotControl*& volume);
    void PlaceGroups(bool swapped);

    ViewModels::Operation::IHpSettingsVm& m_viewModel;
    QToolButton* m_close;
    QGridLayout* m_grid = nullptr;
    QWidget* m_hpPanel = nullptr;
    QWidget* m_hsPanel = nullptr;
    Vt::Controls::RadioGroup* m_hpSources = nullptr;
    Vt::Controls::RadioGroup* m_hsSources = nullptr;
    Vt::Controls::PotControl* m_hpVolume = nullptr;
    Vt::Controls::PotControl* m_hsVolume = nullptr;
    QCheckBox* m_swap = nullptr;
    QCheckBox* m_swapLock = nullptr;
    Vt::Lib::Subscription m_hpVolumeSubscription;
    Vt::Lib::Subscription m_hsVolumeSubscription;
    std::unique_ptr<Vt::Controls::Bindings> m_bindings;
};

} // namespace Devices::HalvekFamily::Views::Operation
