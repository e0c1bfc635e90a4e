// ToberController: entry point. Sets up the UI dispatcher, the log and the settings store, then
// shows the main window with the log lines.
#include "LogListModel.h"

#include "platform/AppVersion.h"
#include "platform/JsonSettingsFile.h"
#include "platform/qt/QtDispatcher.h"
#include "vt/common/UiContext.h"
#include "vt/common/viewmodels/impl/LogViewerVm.h"
#include "vt/lib/AppSettings.h"
#include "vt/lib/Logger.h"

#include <QApplication>
#include <QListView>
#include <QMainWindow>
#include <QString>

#include <memory>

namespace {

constexpr std::uint32_t cLogCapacity = 2000;

QString MainTitle()
{
    return QStringLiteral("Vantrel Controller v%1.%2.%3")
        .arg(Platform::AppVersion::cMajor)
        .arg(Platform::AppVersion::cMinor)
        .arg(Platform::AppVersion::cBuild);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ToberController"));

    // Start-up order: the UI dispatcher, the log, then the settings store.
    Vt::Common::UiContext::Initialise(std::make_shared<Platform::QtUi::QtDispatcher>());
    Vt::Lib::ILogViewerVm& log = Vt::Common::ViewModels::Impl::LogViewerVm::CreateLogViewerVm(cLogCapacity);
    Vt::Lib::AppSettings::UseContainer(std::make_shared<Platform::JsonSettingsFile>(
        Platform::JsonSettingsFile::DefaultPath(), [](const std::string& line) { Vt::Lib::Logger::Log(line); }));
    [[maybe_unused]] Vt::Lib::AppSettings::ISetter& settings = Vt::Lib::AppSettings::Initialise();

    QMainWindow window;
    window.setWindowTitle(MainTitle());
    window.resize(1280, 800);

    auto* logView = new QListView(&window);
    logView->setObjectName(QStringLiteral("LogPane"));
    logView->setUniformItemSizes(true);
    logView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    auto* logModel = new ToberController::LogListModel(log, logView);
    logView->setModel(logModel);
    QObject::connect(logModel, &QAbstractItemModel::rowsInserted, logView, [logView] { logView->scrollToBottom(); });
    window.setCentralWidget(logView);

    Vt::Lib::Logger::Log(MainTitle().toStdString() + " started");
    window.show();
    const int result = QApplication::exec();
    Vt::Common::UiContext::Initialise(nullptr);
    return result;
}
