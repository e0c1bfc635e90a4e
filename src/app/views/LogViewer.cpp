/*
 * Joins a list over the log with the controls that act on it. The check box and button write
 * straight to the view model, while new lines come back through LogListModel, whose insert signal
 * triggers the scroll to the end. The view model is held by reference and must outlive the pane.
 */
#include "app/views/LogViewer.h"

#include "app/views/LogListModel.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace ToberController::Views
{

LogViewer::LogViewer(Vt::Lib::ILogViewerVm& viewModel, QWidget* parent)
    : QWidget(parent), m_viewModel(viewModel)
{
    setObjectName(QStringLiteral("LogViewer"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 2, 4, 2);
    setMinimumHeight(0);
    layout->setSpacing(6);

    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("list"));
    // Lets the view measure one row instead of all, which matters for a long log.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The pane opens 60 pixels high and can be dragged smaller.
    m_list->setMinimumHeight(16);
    m_model = new LogListModel(m_viewModel, m_list);
    m_list->setModel(m_model);
    layout->addWidget(m_list, 1);

    auto* side = new QVBoxLayout();
    side->setSpacing(2);
    m_enableBox = new QCheckBox(tr("Enabled"), this);
    m_enableBox->setObjectName(QStringLiteral("enableBox"));
    // Set before toggled is connected, so the initial state is not written back to the view model.
    m_enableBox->setChecked(m_viewModel.IsEnabled());
    m_clearButton = new QPushButton(tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setFixedHeight(22);
    side->addWidget(m_enableBox);
    side->addWidget(m_clearButton);
    side->addStretch(1);
    layout->addLayout(side);

    connect(m_enableBox, &QCheckBox::toggled, this, [this](bool on) { m_viewModel.SetIsEnabled(on); });
    connect(m_clearButton, &QPushButton::clicked, this, [this] { m_viewModel.Clear(); });
    // Connected after setModel, so the list has handled the inserted row before it is asked to
    // scroll to it.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] { ScrollToLast(); });
}

void LogViewer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The state may have changed while the pane was hidden, and no notification of it is followed
    // here.
    m_enableBox->setChecked(m_viewModel.IsEnabled());
    ScrollToLast();
    // Again once the pane has its size.
    QTimer::singleShot(0, this, [this] { ScrollToLast(); });
}

void LogViewer::ScrollToLast()
{
    // An empty log has no last row to scroll to; with 10 lines the target is row 9.
    if (m_model->rowCount() > 0)
        m_list->scrollTo(m_model->index(m_model->rowCount() - 1), QAbstractItemView::PositionAtBottom);
}

} // namespace ToberController::Views
