#pragma once
// The preset manager box of a device's overlay: every stored preset of the product with this
// device's favourite star, toggling favourites, deleting presets after a confirmation,
// exporting the selected presets to a preset file and starting an import from one. The file
// operations' errors show in the box's message.
#include "platform/IFilePicker.h"
#include "vt/device/viewmodels/IControlPanelVm.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/lib/Task.h"

#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace Vt::Device::Views
{

class Flyout;

class PresetManagerBox : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char* cExtension = ".tcpreset";
    // The star of a row: solid for a favourite, outline otherwise.
    static constexpr const char* cStars = "\u2605:\u2606";

    // Both view models outlive the box.
    PresetManagerBox(ViewModels::IPresetsVm& viewModel, ViewModels::IControlPanelVm& navigator,
                     std::shared_ptr<Platform::IFilePicker> filePicker, QWidget* parent = nullptr);
    ~PresetManagerBox() override;

    QListWidget& ListView() const { return *m_listView; }
    Flyout& DeleteFlyout() const { return *m_flyout; }
    // The star label of a row.
    QLabel* Star(int row) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Row;

    void UserControl_Loaded();
    void UserControl_Unloaded();
    void FillList();
    void InsertRow(int index, const ViewModels::IPresetsVm::PresetVmPtr& presetVm);
    void UpdateStar(const Row& row) const;
    void ListView_SelectionChanged();
    std::vector<ViewModels::IPresetsVm::PresetVmPtr> SelectedRows() const;
    void MarkSelected() const;
    Lib::Task<> Import_Click();
    Lib::Task<> Export_Click();
    Lib::Task<> Delete_Clicked();
    void Favour_Click();
    void FavouriteIcon_Tapped(const ViewModels::IPresetsVm::PresetVmPtr& presetVm);
    void ShowError(const std::exception& error);

    ViewModels::IPresetsVm& m_viewModel;
    ViewModels::IControlPanelVm& m_navigator;
    std::shared_ptr<Platform::IFilePicker> m_filePicker;
    QListWidget* m_listView;
    QLabel* m_message;
    Flyout* m_flyout;
    QPushButton* m_buttonImport;
    QPushButton* m_buttonExport;
    QPushButton* m_buttonDelete;
    QPushButton* m_buttonFavour;
    QPushButton* m_buttonBack;
    std::vector<std::unique_ptr<Row>> m_rows;
    // Between shown and hidden (or deleted while shown).
    bool m_loaded = false;
    Lib::Subscription m_presetVms;
};

} // namespace Vt::Device::Views
