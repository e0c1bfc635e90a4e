/*
 * Builds the chain from device to widget that a page test needs and takes it down again.
 * ShowPageOfWidth makes a control view model over the base fixture's device, hands that model's
 * display and control panel parts to the function factory, and lets the view factory make the page
 * from both, so the device must exist before the call. CommandsAfter then shows what a user's
 * action on that page sent.
 */
#pragma once
// A station of either model on loopback with its operation page built as its panel builds it:
// the module's control view model, function view models and views over the fixture's device.
#include "../HalvekLoopbackFixture.h"
#include "devices/halvekfamily/models/impl/DeviceSettings.h"
#include "devices/halvekfamily/viewmodels/impl/ControlVm.h"
#include "devices/halvekfamily/viewmodels/impl/FunctionVmFactory.h"
#include "devices/halvekfamily/views/ViewFactory.h"
#include "devices/halvekfamily/views/operation/Function.h"
#include "support/MemoryStorage.h"
#include "support/PlainProtector.h"
#include "support/RunDeferredDeletes.h"
#include "vt/device/viewmodels/ViewType.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace HalvekTests
{

template <typename TModel> class HalvekLoopbackPageFixture : public HalvekLoopbackFixture<TModel>
{
protected:
    void TearDown() override
    {
        // Users go before what they use: the page, then the factories, then the control view
        // model. Deletions put off until the event loop run next, while the base fixture has not
        // yet torn its part down.
        m_page.reset();
        m_views.reset();
        m_functions.reset();
        m_controlVm.reset();
        TestSupport::RunDeferredDeletes();
        HalvekLoopbackFixture<TModel>::TearDown();
    }

    // The station's operation page, shown at that width.
    Family::Views::Operation::Function& ShowPageOfWidth(int width)
    {
        auto descriptor = TestSupport::StageLeftDescriptor();
        auto settings = std::make_shared<Family::Models::Impl::DeviceSettings>(
            std::make_shared<TestSupport::MemoryStorage>(), std::make_shared<TestSupport::PlainProtector>());
        m_controlVm = std::make_shared<Family::ViewModels::Impl::ControlVm>(this->device, descriptor, nullptr,
                                                                            settings);
        m_functions = std::make_shared<Family::ViewModels::Impl::FunctionVmFactory>(
            this->device, m_controlVm->DisplayOptionsVm(), m_controlVm->ControlPanelVm());
        m_views = std::make_shared<Family::Views::ViewFactory>(m_functions, m_controlVm);
        m_page.reset(m_views->CreateView(
            Vt::Device::ViewModels::ToViewId(Vt::Device::ViewModels::ViewType::OperatingFunction)));
        m_page->resize(width, 600);
        m_page->show();
        QTest::qWait(0);
        // The cast is unchecked and relies on the view type asked for above. The reference is good
        // until m_page is reset.
        return static_cast<Family::Views::Operation::Function&>(*m_page);
    }
    // The commands the station received after the first `skip`.
    std::vector<Bytes> CommandsAfter(std::size_t skip) const
    {
        auto all = this->CommandPayloads();
        // A skip beyond the end is clamped: 5 of 3 payloads gives begin + 3, an empty result.
        return std::vector<Bytes>(all.begin() + static_cast<std::ptrdiff_t>(std::min(skip, all.size())),
                                  all.end());
    }

    std::shared_ptr<Family::ViewModels::Impl::ControlVm> m_controlVm;
    std::shared_ptr<Family::ViewModels::Impl::FunctionVmFactory> m_functions;
    std::shared_ptr<Family::Views::ViewFactory> m_views;
    std::unique_ptr<QWidget> m_page;
};

} // namespace HalvekTests
