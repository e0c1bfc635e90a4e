/*
 * Shows one device's caption, state, detail text, progress and password box, and sends a typed
 * password back to the view model. The constructor builds the widgets and then binds them to the
 * view model's properties, so later changes arrive through those bindings. ShowDetail combines
 * three of the properties into one text, showEvent restarts the view model, and eventFilter
 * catches Enter in the password box.
 */
#include "vt/updater/views/Device.h"

#include "vt/controls/Theme.h"
#include "vt/updater/views/Presentation.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShowEvent>
#include <QVBoxLayout>

namespace Vt::Updater::Views
{

using ViewModels::IDeviceVm;
using ViewModels::UpdatingState;

// The bindings and event handlers use the view model long after construction, so it must outlive
// this panel.
Device::Device(IDeviceVm& viewModel, QWidget* parent) : ControlPanel(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("Device"));
    auto* content = new QWidget();
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 4, 8, 8);
    layout->setSpacing(4);
    m_stateText = new QLabel(content);
    m_stateText->setObjectName(QStringLiteral("stateText"));
    layout->addWidget(m_stateText);
    m_detailText = new QLabel(content);
    m_detailText->setObjectName(QStringLiteral("detailText"));
    m_detailText->setWordWrap(true);
    // Lets the user select and copy the text, such as a failure reason.
    m_detailText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(m_detailText);

    // The bar and the percent label share this parent, so one setVisible call shows or hides both.
    m_progressGroup = new QWidget(content);
    m_progressGroup->setObjectName(QStringLiteral("progressGroup"));
    auto* progressLayout = new QHBoxLayout(m_progressGroup);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    m_progressBar = new QProgressBar(m_progressGroup);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setRange(0, 100);
    // The bar's own text is off because the label beside it shows the number.
    m_progressBar->setTextVisible(false);
    m_percentText = new QLabel(m_progressGroup);
    m_percentText->setObjectName(QStringLiteral("percentText"));
    // Reserves room for the widest text, plus 4 pixels, so the bar keeps its width while the label
    // grows from "5 %" to "100 %".
    m_percentText->setMinimumWidth(m_percentText->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) +
                                   4);
    progressLayout->addWidget(m_progressBar, 1);
    progressLayout->addWidget(m_percentText);
    layout->addWidget(m_progressGroup);

    m_boxPassword = new QLineEdit(content);
    m_boxPassword->setObjectName(QStringLiteral("boxPassword"));
    m_boxPassword->setEchoMode(QLineEdit::Password);
    m_boxPassword->setPlaceholderText(QStringLiteral("Password"));
    m_boxPassword->setToolTip(QStringLiteral("The device's password; Enter sends it"));
    // Routes the box's events through eventFilter before the box handles them itself.
    m_boxPassword->installEventFilter(this);
    layout->addWidget(m_boxPassword);
    SetContent(content);
    setMinimumWidth(320);

    // Bindings come after all widgets exist, because their lambdas write to them.
    m_bindings.OneTime([this]
                       { SetCaption(QString::fromStdString(m_viewModel.Descriptor()->FriendlyName())); });
    m_bindings.OneWay(
        m_viewModel, IDeviceVm::cIsAliveProperty,
        [this]
        {
            SetCaptionBrush(Vt::Controls::Theme::Application().Brush(
                m_viewModel.IsAlive() ? QStringLiteral("brushTextAlive") : QStringLiteral("brushTextDead")));
        });
    m_bindings.OneWay(m_viewModel, IDeviceVm::cUpdatingStateProperty,
                      [this]
                      {
                          const UpdatingState state = m_viewModel.UpdatingState();
                          m_stateText->setText(Presentation::UpdatingStateText(state));
                          m_progressGroup->setVisible(state == UpdatingState::Updating);
                          m_boxPassword->setVisible(state == UpdatingState::Password);
                          // The detail depends on the state as well, so it is worked out again
                          // here even if the reason and the retry flag did not change.
                          ShowDetail();
                      });
    m_bindings.OneWay(m_viewModel, IDeviceVm::cFailureReasonProperty, [this] { ShowDetail(); });
    // A resend starts while the state stays Updating, so the state binding would not fire and the
    // detail would go stale without this one.
    m_bindings.OneWay(m_viewModel, IDeviceVm::cIsRetryingProperty, [this] { ShowDetail(); });
    m_bindings.OneWay(m_viewModel, IDeviceVm::cProgressPercentProperty,
                      [this]
                      {
                          const std::uint32_t percent = m_viewModel.ProgressPercent();
                          m_percentText->setText(QString::number(percent) + QStringLiteral(" %"));
                          // A report of 45 gives "45 %" and a bar at 45. QProgressBar ignores
                          // values outside its range of 0 to 100.
                          m_progressBar->setValue(static_cast<int>(percent));
                      });
}

void Device::ShowDetail()
{
    const QString detail = Presentation::StateDetailText(m_viewModel.UpdatingState(),
                                                         QString::fromStdString(m_viewModel.FailureReason()),
                                                         m_viewModel.IsRetrying());
    m_detailText->setText(detail);
    // An empty label is hidden so that the layout gives it no room.
    m_detailText->setVisible(!detail.isEmpty());
}

// Spontaneous shows come from the window system, for example when a minimized window is restored.
// They must not call OnViewLoaded, which would put the progress back to 0 and replace the shown
// state with the connection's.
void Device::showEvent(QShowEvent* event)
{
    // The bindings load on the same show; the view model starts afresh first.
    if (!event->spontaneous())
        m_viewModel.OnViewLoaded();
    ControlPanel::showEvent(event);
}

bool Device::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_boxPassword && event->type() == QEvent::KeyPress)
    {
        // The cast is valid because the type was tested first: a KeyPress event is a QKeyEvent.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the keypad; both send the password.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        {
            // The text stays in the box, masked; it goes to the device and nowhere else.
            m_viewModel.SetPassword(m_boxPassword->text().toStdString());
            // Consumes the key, so neither the line edit nor a parent widget acts on it. Other
            // keys go on to the base class and are typed as usual.
            return true;
        }
    }
    return ControlPanel::eventFilter(watched, event);
}

} // namespace Vt::Updater::Views
