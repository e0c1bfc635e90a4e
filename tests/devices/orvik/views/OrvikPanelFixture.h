#pragma once
// An Orvik's panel parts over the real device model on loopback against the simulated Orvik:
// the control view model, the page factory and the view factory as the controller builds them.
// A page's test opens the panel, asks the factory for its view id and drives the view.
#include "../OrvikTestSupport.h"
#include "devices/orvik/views/ViewFactory.h"
#include "support/RunDeferredDeletes.h"

#include <QTest>

#include <memory>

namespace OrvikViewTests
{

using namespace OrvikTests;

class OrvikPanelFixture : public OrvikLoopbackFixture
{
protected:
    ~OrvikPanelFixture() override
    {
        m_views.reset();
        TestSupport::RunDeferredDeletes();
    }

    void OpenPanel()
    {
        OrvikLoopbackFixture::OpenPanel();
        m_views = std::make_shared<Devices::Orvik::Views::ViewFactory>(m_functions, m_controlVm);
    }

    // The view the panel makes for that id (with that view model), owned by the test.
    std::unique_ptr<QWidget> View(std::int32_t viewId, Vt::Lib::INotifyPropertyChanged* viewModel = nullptr)
    {
        return std::unique_ptr<QWidget>(m_views->CreateView(viewId, viewModel));
    }

    // Status packets and the UI queue until the condition holds: each status brings the reports
    // whose generation moved.
    bool StatusUntil(const std::function<bool()>& condition)
    {
        for (int i = 0; i < 20 && !condition(); ++i)
        {
            m_sim->SendStatus();
            PumpUntil(condition, std::chrono::milliseconds(200));
            QTest::qWait(0);
        }
        return condition();
    }

    std::shared_ptr<Devices::Orvik::Views::ViewFactory> m_views;
};

} // namespace OrvikViewTests
