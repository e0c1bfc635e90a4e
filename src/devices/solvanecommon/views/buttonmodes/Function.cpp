#include "devices/solvanecommon/views/buttonmodes/Function.h"

#include "vt/device/views/Flyout.h"
#include "vt/lib/NotNull.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::SolvaneCommon::Views::ButtonModes
{

Function::Function(std::shared_ptr<ViewModels::ButtonModes::IFunctionVm> functionVm, QWidget* parent)
    : SettingsPage((Vt::Lib::NotNull(functionVm, "functionVm"), functionVm), parent),
      m_functionVm(std::move(functionVm)), m_buttonRestore(new QToolButton(this)),
      m_flyout(new Vt::Device::Views::Flyout(this)),
      m_checkBoxRanges(new QCheckBox(QStringLiteral("Pot ranges"), m_flyout)),
      m_checkBoxModes(new QCheckBox(QStringLiteral("Button modes"), m_flyout)),
      m_buttonConfirm(new QPushButton(QStringLiteral("Restore"), m_flyout))
{
    setObjectName(QStringLiteral("buttonModesFunction"));
    m_buttonRestore->setObjectName(QStringLiteral("buttonRestore"));
    m_buttonRestore->setText(QStringLiteral("Restore Defaults"));
    m_buttonRestore->setFocusPolicy(Qt::NoFocus);
    m_checkBoxRanges->setObjectName(QStringLiteral("checkBoxRanges"));
    m_checkBoxModes->setObjectName(QStringLiteral("checkBoxModes"));
    m_buttonConfirm->setObjectName(QStringLiteral("buttonConfirm"));
    auto* flyoutLayout = new QVBoxLayout(m_flyout);
    flyoutLayout->setContentsMargins(12, 10, 12, 10);
    flyoutLayout->setSpacing(8);
    auto* question = new QLabel(QStringLiteral("Restore the defaults of:"), m_flyout);
    question->setObjectName(QStringLiteral("flyoutText"));
    flyoutLayout->addWidget(question);
    flyoutLayout->addWidget(m_checkBoxRanges);
    flyoutLayout->addWidget(m_checkBoxModes);
    flyoutLayout->addWidget(m_buttonConfirm, 0, Qt::AlignRight);
    AddButton(m_buttonRestore);

    const auto enable = [this]
    { m_buttonConfirm->setEnabled(m_checkBoxRanges->isChecked() || m_checkBoxModes->isChecked()); };
    connect(m_checkBoxRanges, &QCheckBox::toggled, this, enable);
    connect(m_checkBoxModes, &QCheckBox::toggled, this, enable);
    connect(m_flyout, &Vt::Device::Views::Flyout::Opening, this,
            [this]
            {
                m_checkBoxRanges->setChecked(false);
                m_checkBoxModes->setChecked(false);
            });
    connect(m_buttonRestore, &QToolButton::clicked, this, [this] { m_flyout->ShowAt(*m_buttonRestore); });
    connect(m_buttonConfirm, &QPushButton::clicked, this, [this] { Button_Click(); });
    m_buttonConfirm->setEnabled(false);
}

Function::~Function() = default;

void Function::Button_Click()
{
    const bool ranges = m_checkBoxRanges->isChecked();
    const bool modes = m_checkBoxModes->isChecked();
    if (ranges || modes)
        m_flyout->Hide();
    if (ranges)
        m_functionVm->SendRestoreDefaultRanges();
    if (modes)
        m_functionVm->SendRestoreDefaultModes();
}

} // namespace Devices::SolvaneCommon::Views::ButtonModes
