#include "vt/device/views/channelnames/Function.h"

#include "vt/device/views/Flyout.h"
#include "vt/device/views/channelnames/Direction.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace Vt::Device::Views::ChannelNames
{

Function::Function(std::shared_ptr<ViewModels::DanteChannels::IFunctionVm> functionVm,
                   Common::ViewModels::INavigator& navigator, QWidget* parent)
    : FunctionPage(functionVm, parent), m_functionVm(std::move(functionVm)), m_navigator(navigator),
      m_buttonRestore(new QToolButton(this)), m_flyout(new Flyout(this))
{
    setObjectName(QStringLiteral("channelNamesFunction"));
    m_buttonRestore->setObjectName(QStringLiteral("buttonRestore"));
    m_buttonRestore->setText(QStringLiteral("Restore Defaults"));
    m_buttonRestore->setFocusPolicy(Qt::NoFocus);
    AddButton(m_buttonRestore);
    m_flyout->SetConfirmation(QStringLiteral("Restore every channel name to the device's default?"),
                              QStringLiteral("Yes, restore the names"), QStringLiteral("Restore"));
    m_flyout->Button()->setEnabled(false);

    auto* columns = new QWidget;
    auto* layout = new QHBoxLayout(columns);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(24);
    for (std::size_t i = 0; i < m_directions.size(); ++i)
    {
        m_directions[i] = new Direction(columns);
        m_directions[i]->setMinimumWidth(220);
        m_directions[i]->SetViewModel(m_functionVm->DirectionVms()[i]);
        layout->addWidget(m_directions[i], 0, Qt::AlignTop);
    }
    layout->addStretch(1);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(columns);
    scroll->viewport()->setAutoFillBackground(false);
    columns->setAutoFillBackground(false);
    SetContent(scroll);

    connect(m_buttonRestore, &QToolButton::clicked, this, [this] { m_flyout->ShowAt(*m_buttonRestore); });
    connect(m_flyout, &Flyout::Opening, this, [this] { Flyout_Opening(); });
    connect(m_flyout->Button(), &QPushButton::clicked, this, [this] { Confirm_Click(); });
    connect(m_flyout->CheckBox(), &QCheckBox::toggled, m_flyout->Button(), &QPushButton::setEnabled);
}

Function::~Function() = default;

void Function::Flyout_Opening()
{
    m_flyout->CheckBox()->setChecked(false);
}

void Function::Confirm_Click()
{
    if (!m_flyout->CheckBox()->isChecked())
        return;
    m_flyout->Hide();
    m_functionVm->SendRestoreDefaults();
}

} // namespace Vt::Device::Views::ChannelNames
