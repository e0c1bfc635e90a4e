#pragma once
// The composed program in static-only discovery mode on loopback, for a simulated device of the
// test's own: its address goes into the static address list and its panel is opened by clicks,
// as a user would from the devices page; its pages are chosen in its configuration box.
#include "support/FakeInterfaceSource.h"
#include "support/HubFixture.h"
#include "support/ModulePanelChecks.h"
#include "support/SimulatedDevice.h"
#include "vt/controls/FabricatorStackPanel.h"
#include "vt/controls/RadioGroup.h"
#include "vt/device/views/ConfigBox.h"
#include "vt/device/views/DevicePanel.h"
#include "vt/devicescontrol/views/DeviceSelector.h"
#include "vt/devicescontrol/views/DevicesView.h"
#include "vt/devicescontrol/views/MainPage.h"
#include "vt/devicescontrol/views/SplitView.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <arpa/inet.h>

#include "ComposedWindowFixture.h"

namespace TestSupport
{

class StaticListFixture : public ComposedWindowFixture
{
protected:
    void ComposeStaticOnly()
    {
        settings->Set("discoveryMode", Platform::SettingValue(std::int32_t{3}));
        settings->Set("enableStaticIps", Platform::SettingValue(true));
        settings->Set("multicastPort", Platform::SettingValue(FreeUdpPort()));
        interfaces->Set({LoopbackAsEthernet()});
        Compose(qtTimers, [this](ToberController::CompositionOptions& options)
                { options.interfaceSource = interfaces; });
    }

    // Adds the address to the static list, refreshes the device list, ticks the device's check box
    // and closes the list; the device's panel, or null with the step that failed reported.
    Vt::Device::Views::DevicePanel* OpenListed(std::uint32_t ipBe, std::uint32_t danteId)
    {
        auto& discovery = *composition->discoveryVm;
        char address[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &ipBe, address, sizeof address);
        auto added = discovery.StaticIpListVm().Add(address);
        if (!WaitFor([&] { return added.IsCompleted(); }) || !added.Result())
            return Fail("the address was not added to the static list");
        window.resize(1500, 800);
        window.show();
        QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton);
        auto* selector = dynamic_cast<Vt::DevicesControl::Views::DeviceSelector*>(Page()->PaneView());
        if (selector == nullptr)
            return Fail("no device list");
        QTest::mouseClick(selector->RefreshButton(), Qt::LeftButton);
        if (!WaitFor([&] { return discovery.FilteredDevices().Count() == 1; }))
            return Fail("the device was not listed");
        QCheckBox* box = selector->CheckBoxOf(danteId);
        if (box == nullptr)
            return Fail("no check box for the device");
        QTest::mouseClick(box, Qt::LeftButton);
        if (!WaitFor([&] { return box->isEnabled(); }))
            return Fail("the check box stayed disabled");
        QTest::mouseClick(Page()->PanelButton(), Qt::LeftButton); // the list out of the way
        auto* devices = dynamic_cast<Vt::DevicesControl::Views::DevicesView*>(Page()->Split().Content());
        if (devices == nullptr || devices->Panel().ChildCount() != 1)
            return Fail("no single panel shown");
        auto* panel = qobject_cast<Vt::Device::Views::DevicePanel*>(devices->Panel().ChildAt(0));
        return panel != nullptr ? panel : Fail("the panel is no device panel");
    }

    // The page of that caption, chosen by the user in the configuration box; null if none shows.
    template <typename TPage> static TPage* Choose(Vt::Device::Views::DevicePanel& panel, const char* caption)
    {
        ClickHeaderButton(panel, "buttonDashboard");
        ClickHeaderButton(panel, "buttonConfiguration");
        auto* box = dynamic_cast<Vt::Device::Views::ConfigBox*>(panel.SettingsView()->Box());
        if (!box)
            return nullptr;
        for (QRadioButton* radio : box->Group().Radios())
        {
            if (radio->text() == QLatin1String(caption))
                QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(8, radio->height() / 2));
        }
        WaitFor([&] { return qobject_cast<TPage*>(panel.FunctionPage()) != nullptr; });
        return qobject_cast<TPage*>(panel.FunctionPage());
    }

    // The next command the unit took after the seen ones, its firmware having applied it; empty
    // when none comes.
    static ByteVector NextCommand(SimulatedDevice& unit, std::size_t& seen)
    {
        if (!unit.WaitForReceived(SimulatedDevice::OpSetControl, seen + 1))
            return {};
        return unit.Received(SimulatedDevice::OpSetControl).at(seen++).payload;
    }

    std::shared_ptr<FakeInterfaceSource> interfaces = std::make_shared<FakeInterfaceSource>();

private:
    static Vt::Device::Views::DevicePanel* Fail(const char* what)
    {
        ADD_FAILURE() << "opening the listed device: " << what;
        return nullptr;
    }
};

} // namespace TestSupport
