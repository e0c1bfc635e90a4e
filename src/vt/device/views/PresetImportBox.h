#pragma once
// The import box of a device's overlay: the presets read from a preset file, those with new
// names preselected; a warning while the selection would replace stored presets; Load stores
// the selected ones, Cancel drops them all. Both return to the preset manager.
#include "vt/common/viewmodels/INavigator.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/lib/Task.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace Vt::Device::Views
{

class PresetImportBox : public QWidget
{
    Q_OBJECT

public:
    // Both outlive the box.
    PresetImportBox(ViewModels::IPresetsVm& viewModel, Common::ViewModels::INavigator& navigator,
                    QWidget* parent = nullptr);
    ~PresetImportBox() override;

    QListWidget& ListBox() const { return *m_listBox; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void UserControl_Loaded();
    void UserControl_Unloaded();
    void OnSelectionChanged();
    Lib::Task<> Load_Click();
    void Cancel_Click();
    // The imported preset of a row, or null.
    ViewModels::IPresetsVm::PresetPtr PresetAt(int row) const;

    ViewModels::IPresetsVm& m_viewModel;
    Common::ViewModels::INavigator& m_navigator;
    QListWidget* m_listBox;
    QLabel* m_warning;
    QPushButton* m_load;
    QPushButton* m_cancel;
    bool m_following = false;
    // Between shown and hidden (or deleted while shown).
    bool m_loaded = false;
};

} // namespace Vt::Device::Views
