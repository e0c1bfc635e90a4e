#pragma once
// The network settings pane: all compatible interfaces or a chosen primary and secondary one,
// with the details of each choice (description, speed, state, address). It lives as long as
// its view model, which it owns: each time the pane is chosen both are made anew.
#include "vt/controls/Bindings.h"
#include "vt/devicescontrol/viewmodels/INetworkSettingsVm.h"

#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;

namespace Vt::Controls
{
class RadioGroup;
}

namespace Vt::DevicesControl::Views
{

class NetworkSettings : public QWidget
{
    Q_OBJECT

public:
    explicit NetworkSettings(std::shared_ptr<ViewModels::INetworkSettingsVm> viewModel,
                             QWidget* parent = nullptr);
    ~NetworkSettings() override;

    // Empty for the value that stands for no address, else the dotted address.
    static QString IpAddressText(std::uint32_t addressBe);
    static QString NumberOfInterfacesText(std::size_t count);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    using Entry = std::shared_ptr<ViewModels::INetworkInterfaceVm>;

    struct Choice
    {
        QComboBox* list;
        std::function<Entry()> selection;
        std::function<void(Entry)> choose;
    };

    QWidget* MakeChoice(const QString& caption, const char* name, Choice choice,
                        const ViewModels::INetworkInterfaceVm& details);
    void FillLists();
    void ShowSelection(const Choice& choice);
    void List_CollectionChanged(const Lib::CollectionChange& change);

    std::shared_ptr<ViewModels::INetworkSettingsVm> m_viewModel;
    QLabel* m_countText;
    Controls::RadioGroup* m_modeGroup;
    QWidget* m_choicePanel;
    std::vector<Choice> m_choices;
    bool m_isLoaded = false;
    Lib::Subscription m_listSubscription;
    Controls::Bindings m_bindings{*this};
};

} // namespace Vt::DevicesControl::Views
