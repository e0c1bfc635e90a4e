#pragma once
// The everyday presets box of a device's overlay: the device's favourite preset names, the
// name of the current preset, saving the device's settings as a preset under a typed name
// (with a confirmation before one is replaced), removing names from the favourites and opening
// the apply box for the chosen favourite. A save or removal runs alone: while one runs, further
// clicks and keys are ignored.
#include "vt/common/viewmodels/INavigator.h"
#include "vt/device/viewmodels/IPresetsVm.h"
#include "vt/lib/INotifyPropertyChanged.h"
#include "vt/lib/OwnedNotifier.h"
#include "vt/lib/Task.h"

#include <QWidget>

#include <memory>
#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Vt::Controls
{
class Bindings;
}

namespace Vt::Device::Views
{

class Flyout;

class PresetsBox : public QWidget, public virtual Lib::INotifyPropertyChanged
{
    Q_OBJECT

public:
    static constexpr const char* cUnnamed = "Unnamed";

    // The names it raises, for the raising and the bindings alike.
    static constexpr const char* cMessageVisibleProperty = "MessageVisible";
    static constexpr const char* cCanDeleteProperty = "CanDelete";
    static constexpr const char* cCanSaveProperty = "CanSave";
    static constexpr const char* cCanAcceptProperty = "CanAccept";

    // Both outlive the box.
    PresetsBox(ViewModels::IPresetsVm& viewModel, Common::ViewModels::INavigator& navigator,
               QWidget* parent = nullptr);
    ~PresetsBox() override;

    Lib::PropertyChangedEvent& PropertyChanged() const override { return m_notifier.PropertyChanged(); }

    bool MessageVisible() const { return m_messageVisible; }
    bool CanDelete() const { return m_canDelete; }
    bool CanSave() const { return m_canSave; }
    bool CanAccept() const { return m_canAccept; }
    bool IsBusy() const { return m_busy; }
    Flyout& OverwriteFlyout() const { return *m_flyout; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SetMessageVisible(bool value)
    {
        m_notifier.SetAndNotify(m_messageVisible, value, cMessageVisibleProperty);
    }
    void SetCanDelete(bool value) { m_notifier.SetAndNotify(m_canDelete, value, cCanDeleteProperty); }
    void SetCanSave(bool value) { m_notifier.SetAndNotify(m_canSave, value, cCanSaveProperty); }
    void SetCanAccept(bool value) { m_notifier.SetAndNotify(m_canAccept, value, cCanAcceptProperty); }

    void UserControl_Loaded();
    void UserControl_Unloaded();
    void DisplayCurrentPreset();
    void TextBox_GotFocus();
    void TextBox_LostFocus();
    // True when the key was handled.
    bool TextBox_KeyUp(int key);
    void ListView_LostFocus();
    void ListView_SelectionChanged();
    void ListView_ItemDoubleTapped();
    void ButtonSave_Click();
    void ButtonOk_Click();
    void Overwrite_Clicked();
    void Flyout_Closed();
    void HideMessage();
    void SaveClicked();
    Lib::Task<> SavePreset(std::string name);
    Lib::Task<> ButtonDelete_Click();
    void ShowMessage(const QString& text);
    void FollowFavourites();
    void FillList();
    int SelectedCount() const;

    ViewModels::IPresetsVm& m_viewModel;
    Common::ViewModels::INavigator& m_navigator;
    mutable Lib::OwnedNotifier m_notifier{this};
    // Between shown and hidden (or deleted while shown).
    bool m_loaded = false;
    bool m_updateCurrentPreset = true;
    bool m_busy = false;
    bool m_messageVisible = false;
    bool m_canDelete = false;
    bool m_canSave = false;
    bool m_canAccept = false;
    // The name a save takes, read when the save was asked for.
    std::string m_typedName;
    bool m_overwriteConfirmed = false;
    QLineEdit* m_textBox;
    QListWidget* m_listView;
    QPushButton* m_buttonDelete;
    QPushButton* m_buttonSave;
    QPushButton* m_buttonOk;
    QLabel* m_message;
    Flyout* m_flyout;
    Lib::Subscription m_favourites;
    std::unique_ptr<Controls::Bindings> m_bindings;
};

} // namespace Vt::Device::Views
