/*
 * Lays out the page and lets meter ticks through only between load and unload. The first show that
 * is not spontaneous runs OnLoaded and then sets m_ready; the matching hide clears it and then
 * runs OnUnloaded. Update keeps no list of meters: it walks the row that AddStrip fills and asks
 * each widget whether it takes peaks.
 */
#include "devices/compactunits/views/operation/OperationPage.h"

#include "vt/device/views/IMeterConsumer.h"
#include "vt/device/views/ViewUtils.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QToolButton>

namespace Devices::CompactUnits::Views::Operation
{

// m_strips is built on m_panel, so m_panel must stay declared before it: members are initialised
// in declaration order.
OperationPage::OperationPage(std::shared_ptr<Vt::Device::ViewModels::IFunctionVm> viewModel, Actions actions,
                             QWidget* parent)
    : FunctionPage(std::move(viewModel), parent), m_actions(std::move(actions)),
      m_settingsButton(new QToolButton), m_panel(new QWidget), m_strips(new QHBoxLayout(m_panel)),
      m_inputSettings(new InputSettings)
{
    setObjectName(QStringLiteral("operationFunction"));
    m_panel->setObjectName(QStringLiteral("panel"));
    Vt::Device::Views::ViewUtils::SetUpHeaderButton(*m_settingsButton, "buttonSettings",
                                                    QString(QChar(0x2630)),
                                                    QStringLiteral("Show or hide the settings"));
    AddButton(m_settingsButton);
    connect(m_settingsButton, &QToolButton::clicked, this, [this] { m_actions.toggleSettings(); });

    m_strips->setContentsMargins(0, 0, 0, 0);
    m_strips->setSpacing(8);
    m_strips->addStretch(1);

    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setVerticalSpacing(10);
    grid->addWidget(m_panel, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(m_inputSettings, 1, 0, Qt::AlignTop | Qt::AlignLeft);
    // Row 2 and column 1 stay empty and take the spare space, which holds the strips and the input
    // at the top left.
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(1, 1);
    SetContent(content);
}

OperationPage::~OperationPage() = default;

void OperationPage::AddStrip(QWidget* strip)
{
    // The constructor's stretch must stay last: with two strips the count is 3, so the new one
    // goes in at index 2.
    m_strips->insertWidget(m_strips->count() - 1, strip, 0, Qt::AlignTop);
}

void OperationPage::Update()
{
    if (!m_ready)
        return;
    const auto peaks = m_actions.captureMeters();
    m_inputSettings->UpdateMeters(peaks);
    for (int i = 0; i < m_strips->count(); ++i)
    {
        // Null for the trailing stretch; the cast then gives null too and the item is skipped.
        QWidget* strip = m_strips->itemAt(i)->widget();
        if (auto* consumer = dynamic_cast<Vt::Device::Views::IMeterConsumer*>(strip))
            consumer->UpdateMeters(peaks);
    }
}

void OperationPage::showEvent(QShowEvent* event)
{
    FunctionPage::showEvent(event);
    // Spontaneous events come from the window system, such as restoring a minimised window, and
    // leave the loaded state alone.
    if (event->spontaneous() || m_ready)
        return;
    OnLoaded();
    m_ready = true;
}

void OperationPage::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous() && m_ready)
    {
        m_ready = false;
        OnUnloaded();
    }
    FunctionPage::hideEvent(event);
}

} // namespace Devices::CompactUnits::Views::Operation
