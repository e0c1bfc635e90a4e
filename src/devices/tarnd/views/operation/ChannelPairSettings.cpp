/*
 * Builds the settings panel of one channel pair and ties its widgets to the pair's view model. The
 * constructor makes the header and close button first, then lays out the widgets, and sets up the
 * bindings last, because their callbacks use those widgets. From then on the stereo box and the
 * input radios carry values both ways, while the AES3 lamp and text just follow the view model.
 * Closing goes through the view model's navigation command; the panel does not hide itself.
 */
#include "devices/tarnd/views/operation/ChannelPairSettings.h"

#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/types/InputChoice.h"
#include "vt/device/views/ViewUtils.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <any>

namespace Devices::TarnD::Views::Operation
{

using Vt::Device::Types::InputChoice;
using Vt::Device::Views::ViewUtils;

namespace
{

QLabel* DimLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    ViewUtils::SetForeground(*label,
                             Vt::Controls::Theme::Application().Brush(QStringLiteral("brushTextDim")));
    return label;
}

} // namespace

ChannelPairSettings::ChannelPairSettings(ViewModels::Operation::IChannelPairVm& viewModel, QWidget* parent)
    : ControlPanel(parent), m_channelPairVm(viewModel), m_close(new QToolButton(this)),
      m_stereo(new QCheckBox(QStringLiteral("Stereo"))), m_inputChoice(new Vt::Controls::RadioGroup),
      m_aes3Lamp(new Vt::Controls::Shape), m_aes3Text(new QLabel)
{
    setObjectName(QStringLiteral("channelPairSettings"));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(2, 0, 2, 0));
    // Read once and not bound: a pair label of "1/2" would give "Settings 1/2" for as long as the
    // panel lives.
    SetCaption(QStringLiteral("Settings %1").arg(ViewUtils::ToQString(viewModel.Label_LR())));

    ViewUtils::SetUpHeaderButton(*m_close, "buttonCloseSettings", QStringLiteral("\u2715"),
                                 QStringLiteral("Close the pair settings"));
    connect(m_close, &QToolButton::clicked, this,
            [this]
            {
                // A std::any gives its value back only to a cast to the exact stored type, so the
                // number is spelled as std::int32_t, as in the settings button of the pair's view,
                // which passes 3.
                const std::any parameter = std::int32_t{0};
                if (m_channelPairVm.CmdNavigate().CanExecute(parameter))
                    m_channelPairVm.CmdNavigate().Execute(parameter);
            });
    AddButton(m_close);

    m_stereo->setObjectName(QStringLiteral("stereo"));
    m_inputChoice->setObjectName(QStringLiteral("inputChoice"));
    m_inputChoice->AddRadio(QStringLiteral("Auto"));
    m_inputChoice->AddRadio(QStringLiteral("Analogue"));
    m_inputChoice->AddRadio(QStringLiteral("AES3"), QStringLiteral("Digital"));
    m_inputChoice->layout()->setSpacing(4);
    m_aes3Lamp->setObjectName(QStringLiteral("aes3Lamp"));
    m_aes3Lamp->setFixedSize(12, 12);
    m_aes3Lamp->SetStroke(Vt::Controls::Theme::Application().Brush(QStringLiteral("brushBorders")));
    m_aes3Lamp->SetStrokeThickness(1.0);
    m_aes3Text->setObjectName(QStringLiteral("aes3Text"));

    // The grid belongs to content, so adding the widgets that were made without a parent turns
    // them into children of content, which deletes them with itself.
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->addWidget(m_stereo, 0, 0, 1, 2);
    grid->addWidget(DimLabel(QStringLiteral("Input"), content), 1, 0, Qt::AlignTop);
    grid->addWidget(m_inputChoice, 1, 1);
    grid->addWidget(DimLabel(QStringLiteral("AES3"), content), 2, 0);
    // Lamp and text share one grid cell through this inner row; the stretch at its end keeps them
    // together at the left.
    auto* lock = new QWidget(content);
    auto* lockLayout = new QHBoxLayout(lock);
    lockLayout->setContentsMargins(0, 0, 0, 0);
    lockLayout->setSpacing(6);
    lockLayout->addWidget(m_aes3Lamp);
    lockLayout->addWidget(m_aes3Text);
    lockLayout->addStretch(1);
    grid->addWidget(lock, 2, 1);
    grid->setColumnStretch(1, 1);
    SetContent(content);

    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& vm = m_channelPairVm;
    // No endless loop between the two directions: QCheckBox emits toggled only when its state
    // changes, so setChecked with the value it already has sends nothing back.
    m_bindings->TwoWay(
        vm, vm.cIsStereoProperty, [this, &vm] { m_stereo->setChecked(vm.IsStereo()); }, m_stereo,
        &QCheckBox::toggled, [this, &vm] { vm.SetIsStereo(m_stereo->isChecked()); });
    m_bindings->TwoWay(
        vm, vm.cInputChoiceProperty,
        [this, &vm] { m_inputChoice->SetSelected(static_cast<InputChoice>(vm.InputChoice())); },
        m_inputChoice, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &vm]
        {
            // The variant may hold no InputChoice, for instance when it is empty. Without the type
            // test, value() would then return a default-constructed choice, and that would be
            // written to the view model as if the user had picked it.
            const QVariant selected = m_inputChoice->SelectedItem();
            if (selected.metaType() == QMetaType::fromType<InputChoice>())
                vm.SetInputChoice(static_cast<std::int32_t>(selected.value<InputChoice>()));
        });
    m_bindings->OneWay(vm, vm.cIsAes3LockedProperty,
                       [this, &vm]
                       {
                           const bool locked = vm.IsAes3Locked();
                           m_aes3Lamp->SetFill(ViewUtils::BoolToBrush(locked, "brushLedOk:brushLedFault"));
                           m_aes3Text->setText(locked ? QStringLiteral("Locked")
                                                      : QStringLiteral("Unlocked"));
                       });
}

// Defined here because the header only declares Bindings, and the unique_ptr needs the complete
// type to delete it.
ChannelPairSettings::~ChannelPairSettings() = default;

} // namespace Devices::TarnD::Views::Operation
