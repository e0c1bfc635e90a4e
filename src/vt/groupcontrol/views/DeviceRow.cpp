/*
 * Ties one device's view model to the controls of a list row and redraws just the parts that a
 * changed property affects. The selection and the slave state both decide how the name looks, so
 * their handlers call ShowName besides their own method. The check box writes its tick back to the
 * view model. The radio button does not: a click passes the row to the callback, and the button
 * goes on showing what the descriptor says.
 */
#include "vt/groupcontrol/views/DeviceRow.h"

#include "vt/controls/ElidedLabel.h"
#include "vt/controls/Theme.h"
#include "vt/groupcontrol/viewmodels/Presentation.h"
#include "vt/lib/TextEscape.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace Vt::GroupControl::Views
{

namespace Presentation = ViewModels::Presentation;
using ViewModels::IDeviceVm;
using Vt::Device::ViewModels::IDeviceDescriptorVm;

namespace
{

QLabel* MakeIcon(QWidget* parent, const char* name)
{
    auto* icon = new QLabel(parent);
    icon->setObjectName(QString::fromLatin1(name));
    icon->setAlignment(Qt::AlignCenter);
    icon->setFixedWidth(20);
    QFont font = icon->font();
    font.setPixelSize(15);
    icon->setFont(font);
    // Hidden icons keep their column, so the names stay in line.
    QSizePolicy policy = icon->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    icon->setSizePolicy(policy);
    return icon;
}

// The glyph in its brush; hidden without one.
void ShowIcon(QLabel& icon, const std::string& glyph, const std::string& brush)
{
    icon.setVisible(!glyph.empty());
    icon.setText(QString::fromStdString(glyph));
    // Without a brush name the theme is not asked and the label keeps the palette it had.
    if (!brush.empty())
    {
        QPalette palette = icon.palette();
        palette.setBrush(QPalette::WindowText,
                         Vt::Controls::Theme::Application().Brush(QString::fromStdString(brush)));
        icon.setPalette(palette);
    }
}

} // namespace

// The row and its descriptor must not be null, since both are dereferenced while the bindings are
// set up. The callback may be empty; the click handler tests it. The body uses m_row because the
// parameter has been moved from.
DeviceRow::DeviceRow(Row row, OpenMaster openMaster, QWidget* parent)
    : QWidget(parent), m_row(std::move(row)), m_openMaster(std::move(openMaster))
{
    setObjectName(QStringLiteral("deviceRow"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(4);
    m_master = new QRadioButton(this);
    m_master->setObjectName(QStringLiteral("master"));
    m_master->setToolTip(tr("Settings master"));
    // Each row is on its own: the master is whatever the descriptor's selection says.
    m_master->setAutoExclusive(false);
    m_slave = new QCheckBox(this);
    m_slave->setObjectName(QStringLiteral("slave"));
    m_slave->setToolTip(tr("Update from the master"));
    m_state = MakeIcon(this, "state");
    m_update = MakeIcon(this, "update");
    m_name = new Vt::Controls::ElidedLabel(this);
    m_name->setObjectName(QStringLiteral("name"));
    m_name->setTextInteractionFlags(Qt::NoTextInteraction);
    layout->addWidget(m_master);
    layout->addWidget(m_slave);
    layout->addWidget(m_state);
    layout->addWidget(m_update);
    layout->addWidget(m_name, 1);

    const IDeviceDescriptorVm& descriptor = *m_row->DeviceDescriptor();
    m_bindings.OneWay(descriptor, IDeviceDescriptorVm::cIsSelectedProperty,
                      [this]
                      {
                          ShowMaster();
                          ShowName();
                      });
    m_bindings.OneWay(descriptor, IDeviceDescriptorVm::cFriendlyNameProperty, [this] { ShowName(); });
    // The first handler carries the view model's value to the box, the second carries the box's
    // value back. QCheckBox emits toggled for setChecked as well as for a user's click, whenever
    // the state really changes.
    m_bindings.TwoWay(
        *m_row, IDeviceVm::cIsSlaveProperty, [this] { m_slave->setChecked(m_row->IsSlave()); }, m_slave,
        &QCheckBox::toggled, [this] { m_row->SetIsSlave(m_slave->checkState() == Qt::Checked); });
    m_bindings.OneWay(*m_row, IDeviceVm::cSlaveDeviceStateProperty,
                      [this]
                      {
                          ShowSlaveState();
                          ShowName();
                      });
    m_bindings.OneWay(*m_row, IDeviceVm::cSlaveUpdateStateProperty, [this] { ShowUpdateState(); });

    // This listens to clicked and not toggled, because setChecked does not emit clicked:
    // ShowMaster can correct the button without opening a master.
    connect(m_master, &QRadioButton::clicked, this,
            [this](bool checked)
            {
                // A click on the master's own button changes nothing.
                ShowMaster();
                // The argument still holds what the click did, even though ShowMaster has just
                // reset the button. On an unselected row the click gives true, the button goes
                // back to unticked until the descriptor is selected, and the row is handed on. On
                // the master's row the click gives false, the tick is restored and nothing is
                // opened.
                if (checked && m_openMaster)
                    m_openMaster(m_row);
            });
}

// The master's row has its slave box disabled but not unticked; the tick itself belongs to the
// view model's IsSlave.
void DeviceRow::ShowMaster()
{
    const bool isMaster = m_row->DeviceDescriptor()->IsSelected();
    m_master->setChecked(isMaster);
    m_slave->setEnabled(!isMaster);
}

void DeviceRow::ShowSlaveState()
{
    const auto state = m_row->SlaveDeviceState();
    ShowIcon(*m_state, Presentation::SlaveDeviceStateGlyph(state),
             Presentation::SlaveDeviceStateBrush(state));
}

void DeviceRow::ShowUpdateState()
{
    const auto state = m_row->SlaveUpdateState();
    ShowIcon(*m_update, Presentation::SlaveUpdateStateGlyph(state),
             Presentation::SlaveUpdateStateBrush(state));
}

// Draws from three inputs: friendly name, slave state and selection. A change in any of them has
// to lead here, or the text, weight or colour goes stale.
void DeviceRow::ShowName()
{
    const auto state = m_row->SlaveDeviceState();
    m_name->SetFullText(
        QString::fromStdString(Vt::Lib::TextEscape::Inert(m_row->DeviceDescriptor()->FriendlyName())));
    QFont font = m_name->font();
    font.setBold(Presentation::IsDeviceNameBold(state, m_row->DeviceDescriptor()->IsSelected()));
    m_name->setFont(font);
    // A slave's name takes its state's colour; the others the theme's text colour.
    const std::string brush = Presentation::SlaveDeviceStateBrush(state);
    // The palette is copied, changed in its text brush alone and set again, so the label's other
    // colours stay. For a state with an empty brush name the lookup uses brushTextNormal, which
    // also clears the colour left by an earlier state.
    QPalette palette = m_name->palette();
    palette.setBrush(QPalette::WindowText, Vt::Controls::Theme::Application().Brush(QString::fromStdString(
                                               brush.empty() ? "brushTextNormal" : brush)));
    m_name->setPalette(palette);
}

} // namespace Vt::GroupControl::Views
