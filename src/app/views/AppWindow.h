#pragma once
// The application's window: the Qt side of the composition. It makes the shell's view factory
// and the main frame, readies the meter drawing and shows the frame as its content.
#include "app/core/IShellWindow.h"

#include <QMainWindow>

#include <memory>

namespace ToberController::Views
{

class MainFrame;
class ViewFactory;

class AppWindow final : public QMainWindow, public IShellWindow
{
public:
    explicit AppWindow(QWidget* parent = nullptr);
    ~AppWindow() override;

    void CreateMainFrame(ViewModels::IViewModelFactory& viewModelFactory,
                         Vt::Lib::AppSettings::ISetter& settingsSetter) override;
    void PrepareMeters() override;
    void SetContent() override;

    bool HasContent() const { return centralWidget() != nullptr; }
    MainFrame* Frame() const { return m_mainFrame; }

    // Drops the content (and with it every page) before the services it uses go away.
    void ClearContent();

private:
    std::unique_ptr<ViewFactory> m_viewFactory;
    MainFrame* m_mainFrame = nullptr;
};

} // namespace ToberController::Views
