/*
 * Owns the view factory and holds the main frame from its creation until it is dropped.
 * CreateMainFrame has to come before SetContent, which makes the frame the central widget and so
 * gives it to the window.
 */
#include "app/views/AppWindow.h"

#include "app/views/AppTitleBar.h"
#include "app/views/MainFrame.h"
#include "app/views/ViewFactory.h"
#include "vt/controls/meters/ArcMeterSource.h"
#include "vt/controls/meters/BarMeterSource.h"

namespace ToberController::Views
{

AppWindow::AppWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("AppWindow"));
    setWindowTitle(AppTitleBar::Title());
    setMinimumSize(800, 480);
    resize(1280, 720);
}

AppWindow::~AppWindow()
{
    // Members are destroyed before QMainWindow deletes its children, so without this call the
    // frame would outlive the factory it refers to.
    ClearContent();
}

void AppWindow::CreateMainFrame(ViewModels::IViewModelFactory& viewModelFactory,
                                Vt::Lib::AppSettings::ISetter& settingsSetter)
{
    m_viewFactory = std::make_unique<ViewFactory>(viewModelFactory, settingsSetter);
    m_mainFrame = m_viewFactory->CreateMainFrame();
}

void AppWindow::PrepareMeters()
{
    Vt::Controls::BarMeterSource::Initialise();
    Vt::Controls::ArcMeterSource::Initialise();
}

void AppWindow::SetContent()
{
    setCentralWidget(m_mainFrame);
}

void AppWindow::ClearContent()
{
    // Taking the widget passes its ownership back, hence the delete; the factory goes last.
    if (QWidget* content = takeCentralWidget())
        delete content;
    m_mainFrame = nullptr;
    m_viewFactory.reset();
}

} // namespace ToberController::Views
