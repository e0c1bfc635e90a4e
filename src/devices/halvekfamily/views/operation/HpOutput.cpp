/*
 * Builds a meter beside a grid with one row per encoder, then wires the controls to the view
 * model. User input and device reports take separate paths: pots and sliders send through
 * subscriptions and locks through clicks, while one-way bindings write reported values into the
 * controls. The encoder's numeric value is the key that joins grid row, control arrays and
 * accessors. Whether there is one shared lock or three is decided once, in the constructor, and
 * shapes both the layout and the lock bindings.
 */
#include "devices/halvekfamily/views/operation/HpOutput.h"

#include "devices/halvekfamily/viewmodels/operation/EncoderIds.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/MicroSlider.h"
#include "vt/controls/PotControl.h"
#include "vt/controls/meters/BarMeter.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::HalvekFamily::Views::Operation
{

using ViewModels::Operation::EncoderIds;
using ViewModels::Operation::IHpOutputVm;
using Vt::Device::Views::ViewUtils;

namespace
{

// The result serves as array index and as grid row, so the encoder values must stay within 0 to 2.
// Renumbering them would also reorder the rows on screen.
std::size_t At(Types::EncoderId encoder)
{
    return static_cast<std::size_t>(encoder);
}

// Me has no case of its own: every value other than Game and Team ends in the default. The name is
// also used in lower case to build object names, such as gameVolume or teamPan.
QString EncoderName(Types::EncoderId encoder)
{
    switch (encoder)
    {
    case Types::EncoderId::Game:
        return QStringLiteral("Game");
    case Types::EncoderId::Team:
        return QStringLiteral("Team");
    default:
        return QStringLiteral("Me");
    }
}

} // namespace

// The meter indices are taken once: left at MeterIndex(), right directly after it. The navigator
// is not stored as a member; only the settings button's click handler holds a reference to it.
HpOutput::HpOutput(IHpOutputVm& viewModel, ViewModels::Operation::INavigationVm& navigator, QWidget* parent)
    : LoadedPanel([&viewModel] { viewModel.OnViewLoaded(); }, [&viewModel] { viewModel.OnViewUnloaded(); },
                  parent),
      m_viewModel(viewModel), m_meterIndexL(viewModel.MeterIndex()),
      m_meterIndexR(viewModel.MeterIndex() + 1), m_settings(new QToolButton)
{
    setObjectName(QStringLiteral("hpOutput"));
    ViewUtils::SetUpHeaderButton(*m_settings, "buttonHpSettings", QStringLiteral("\u2630"),
                                 QStringLiteral("Headphone and headset settings"));
    AddButton(m_settings);
    connect(m_settings, &QToolButton::clicked, this, [&navigator] { navigator.OpenHpSettings(); });

    auto* content = new QWidget;
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(6, 4, 6, 6);
    row->setSpacing(6);
    m_meter = PanelParts::Meter(true, content);
    m_meter->setObjectName(QStringLiteral("hpMeter"));
    // No scale: the three encoders need the row's width.
    m_meter->SetLabelsPosition(Vt::Controls::MeterLabelsPosition::None);
    row->addWidget(m_meter);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    row->addLayout(grid, 1);

    // A row per encoder: its name, its pot and its pan slider (above its lock, locked apart).
    const bool apart = viewModel.LocksEncodersApart();
    for (const auto encoder : EncoderIds::cAll)
    {
        // Within the loop this name means the grid row and hides the box layout called row outside
        // it.
        const int row = static_cast<int>(At(encoder));
        const QString name = EncoderName(encoder);
        auto* label = new QLabel(name, content);
        // The measured text width plus 2 pixels is set as a minimum, so the layout cannot squeeze
        // the name when the row is tight.
        label->setMinimumWidth(label->fontMetrics().horizontalAdvance(name) + 2);
        grid->addWidget(label, row, 0, Qt::AlignVCenter);
        auto* pot = PanelParts::VolumePot(row, content);
        pot->setObjectName(name.toLower() + QStringLiteral("Volume"));
        grid->addWidget(pot, row, 1, Qt::AlignCenter);
        m_pots[At(encoder)] = pot;
        auto* side = new QWidget(content);
        auto* sideColumn = new QVBoxLayout(side);
        sideColumn->setContentsMargins(0, 0, 0, 0);
        sideColumn->setSpacing(2);
        auto* pan = PanelParts::PanSlider(row, side);
        pan->setObjectName(name.toLower() + QStringLiteral("Pan"));
        sideColumn->addWidget(pan);
        m_pans[At(encoder)] = pan;
        // With separate locks, each box sits under its own pan slider in the third column;
        // otherwise this array entry stays null until the shared box is filled in after the loop.
        if (apart)
        {
            auto* lock = PanelParts::Switch(QStringLiteral("Lock"), side);
            lock->setObjectName(name.toLower() + QStringLiteral("Lock"));
            lock->setMinimumWidth(lock->sizeHint().width());
            sideColumn->addWidget(lock);
            m_locks[At(encoder)] = lock;
        }
        grid->addWidget(side, row, 2, Qt::AlignVCenter);
        // The handlers capture this and forward the id and value they are given, so one form
        // serves all three encoders. The subscriptions are stored in a member to last as long as
        // the panel.
        m_subscriptions.push_back(pot->OnValueChanged.Subscribe([this](std::int32_t id, std::int32_t value)
                                                                { m_viewModel.SetVolume(id, value); }));
        m_subscriptions.push_back(pan->OnValueChanged.Subscribe([this](std::int32_t id, std::int32_t value)
                                                                { m_viewModel.SetPan(id, value); }));
    }
    if (!apart)
    {
        // The shared box takes grid row 3, below encoder rows 0 to 2, across all three columns.
        // Filling the whole array with it lets LockBox answer for any encoder without asking which
        // kind of model this is.
        auto* lock = PanelParts::Switch(QStringLiteral("Lock encoders"), content);
        lock->setObjectName(QStringLiteral("encodersLock"));
        grid->addWidget(lock, 3, 0, 1, 3);
        m_locks.fill(lock);
    }
    grid->setColumnStretch(2, 1);
    // Row 4 holds nothing and takes the spare height, which keeps the rows above it together at
    // the top.
    grid->setRowStretch(4, 1);
    PanelParts::SetUp(*this, QStringLiteral("Headphones"), content);

    auto& vm = m_viewModel;
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& b = *m_bindings;
    b.OneWay(vm, IHpOutputVm::cCaptionProperty,
             [this, &vm]
             {
                 // The panel is fitted again with each new caption, so its size is worked out from
                 // the text now shown.
                 const QString caption = ViewUtils::ToQString(vm.Caption());
                 SetCaption(caption);
                 PanelParts::FitRowPanel(*this, caption);
             });
    // One property stands for all three volumes, so a change to one encoder refreshes every pot.
    // Pan below works the same way.
    b.OneWay(vm, IHpOutputVm::cGetVolumeProperty,
             [this, &vm]
             {
                 for (const auto encoder : EncoderIds::cAll)
                     m_pots[At(encoder)]->SetValue(vm.GetVolume(encoder));
             });
    b.OneWay(vm, IHpOutputVm::cGetPanProperty,
             [this, &vm]
             {
                 for (const auto encoder : EncoderIds::cAll)
                     m_pans[At(encoder)]->SetValueProperty(vm.GetPan(encoder));
             });
    // Only a click writes a lock: a report that locks one encoder ticks the one box and sends
    // nothing, where writing the tick back would lock all three on the device.
    if (!apart)
    {
        // Any of the three entries would do, as they all point to the same box.
        QCheckBox* lock = m_locks[0];
        b.OneWay(vm, IHpOutputVm::cKnobsLockedProperty, [lock, &vm] { lock->setChecked(vm.KnobsLocked()); });
        // Qt emits clicked for a user's click but not for setChecked, whereas toggled would fire
        // for both.
        connect(lock, &QCheckBox::clicked, this, [&vm](bool checked) { vm.SetKnobsLocked(checked); });
        // Going on would bind the one box three more times, to the locks of the single encoders.
        return;
    }
    for (const auto encoder : EncoderIds::cAll)
    {
        QCheckBox* lock = m_locks[At(encoder)];
        // Each encoder has its own lock property, so a report for Team touches only Team's box.
        // The encoder is captured by value because the loop variable is gone when the callback
        // runs.
        b.OneWay(vm, IHpOutputVm::KnobLockedProperty(encoder),
                 [lock, encoder, &vm] { lock->setChecked(vm.IsKnobLocked(encoder)); });
        connect(lock, &QCheckBox::clicked, this,
                [encoder, &vm](bool checked) { vm.SetKnobLocked(encoder, checked); });
    }
}

// Members are destroyed in reverse order of declaration, bindings first and then subscriptions,
// all before the QWidget base deletes the controls that their callbacks use.
HpOutput::~HpOutput() = default;

void HpOutput::UpdateMeters(std::span<const std::uint8_t> peaks)
{
    // The right index is the higher of the two, so this one test guards both reads; a short array
    // leaves the last levels standing.
    if (m_meterIndexR >= peaks.size())
        return;
    m_meter->SetValueL(peaks[m_meterIndexL]);
    m_meter->SetValueR(peaks[m_meterIndexR]);
}

// The at call throws std::out_of_range for an encoder value above 2 instead of reading past the
// array; the two accessors below do the same.
Vt::Controls::PotControl& HpOutput::VolumePot(Types::EncoderId encoder) const
{
    return *m_pots.at(At(encoder));
}

Vt::Controls::MicroSlider& HpOutput::PanSlider(Types::EncoderId encoder) const
{
    return *m_pans.at(At(encoder));
}

QCheckBox& HpOutput::LockBox(Types::EncoderId encoder) const
{
    return *m_locks.at(At(encoder));
}

} // namespace Devices::HalvekFamily::Views::Operation
