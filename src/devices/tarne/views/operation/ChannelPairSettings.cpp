/*
 * Builds the settings panel of one pair: a group of input choices above the state of the pair's
 * AES3 receiver, with a close button in the header. The choice is bound both ways, so it shows the
 * view model's value and passes a new selection back after a range check. Lock and sample rate are
 * only displayed. Closing is a request to the view model through its navigate command; the panel
 * does not remove itself.
 */
#include "devices/tarne/views/operation/ChannelPairSettings.h"

#include "devices/tarncommon/views/ViewParts.h"
#include "vt/controls/Bindings.h"
#include "vt/controls/RadioGroup.h"
#include "vt/controls/Shape.h"
#include "vt/controls/Theme.h"
#include "vt/device/viewmodels/NavigateTo.h"
#include "vt/device/views/SrateValueToStringConverter.h"
#include "vt/device/views/ViewUtils.h"
#include "vt/lib/NumberFormat.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Devices::TarnE::Views::Operation
{

using Vt::Device::Types::InputChoice;
using Vt::Device::Views::ViewUtils;

using TarnCommon::Views::DimLabel;

// The widgets here start without a parent. Those placed in the layout further down are taken over
// by the content widget, so a new one that is never added would have no owner.
ChannelPairSettings::ChannelPairSettings(ViewModels::Operation::IChannelPairVm& pairVm, QWidget* parent)
    : ControlPanel(parent), m_pairVm(pairVm), m_inputChoice(new Vt::Controls::RadioGroup), m_rate(new QLabel),
      m_lockLamp(TarnCommon::Views::Led(QStringLiteral("rxLock"), nullptr)), m_lockText(new QLabel),
      m_close(new QToolButton)
{
    setObjectName(QStringLiteral("channelPairSettings"));
    // Pair numbers count from 0 and inputs from 1, two to a pair: pair 0 gives "Inputs 1-2" and
    // pair 7 gives "Inputs 15-16".
    const std::int32_t first = 2 * m_pairVm.ChannelPairNumber() + 1;
    SetCaption(QStringLiteral("Inputs %1-%2")
                   .arg(ViewUtils::ToQString(Vt::Lib::NumberFormat::Format(first, "D")),
                        ViewUtils::ToQString(Vt::Lib::NumberFormat::Format(first + 1, "D"))));
    SetMinCaptionHeight(24);
    SetHeaderMargin(QMargins(4, 0, 2, 0));
    ViewUtils::SetUpHeaderButton(*m_close, "close", QStringLiteral("\u2715"),
                                 QStringLiteral("Close the settings"));
    // The handler only sends the ClosePanel target. Whoever shows this panel removes it when the
    // view model's settings view id changes.
    connect(m_close, &QToolButton::clicked, this,
            [this]
            {
                m_pairVm.CmdNavigate().Execute(
                    Vt::Device::ViewModels::ToTarget(Vt::Device::ViewModels::NavigateTo::ClosePanel));
            });
    AddButton(m_close);

    m_inputChoice->setObjectName(QStringLiteral("inputChoice"));
    // Each radio carries the integer value of its InputChoice. The binding selects by that value
    // and reads it back, so the order of the radios is free but the values must match the
    // enumeration.
    m_inputChoice->AddRadio(QStringLiteral("Automatic"), static_cast<std::int32_t>(InputChoice::Auto));
    m_inputChoice->AddRadio(QStringLiteral("Line In"), static_cast<std::int32_t>(InputChoice::Analogue));
    m_inputChoice->AddRadio(QStringLiteral("AES3 In"), static_cast<std::int32_t>(InputChoice::Digital));
    m_inputChoice->layout()->setSpacing(6);
    m_rate->setObjectName(QStringLiteral("rxSrate"));
    m_lockText->setObjectName(QStringLiteral("rxLockText"));

    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(DimLabel(QStringLiteral("Input"), content));
    layout->addWidget(m_inputChoice);
    layout->addSpacing(6);
    layout->addWidget(DimLabel(QStringLiteral("AES3 receiver"), content));
    auto* lock = new QHBoxLayout;
    lock->setSpacing(6);
    lock->addWidget(m_lockLamp);
    lock->addWidget(m_lockText);
    lock->addStretch(1);
    layout->addLayout(lock);
    layout->addWidget(m_rate);
    // The stretch at the end takes the spare height and keeps the rows together at the top.
    layout->addStretch(1);
    SetContent(content);

    Bind();
}

ChannelPairSettings::~ChannelPairSettings() = default;

void ChannelPairSettings::Bind()
{
    m_bindings = std::make_unique<Vt::Controls::Bindings>(*this);
    auto& pair = m_pairVm;
    // The value is compared and passed as std::int32_t in both directions, the type the radios
    // were added with. Selecting with the enumeration type itself would not match that convention.
    m_bindings->TwoWay(
        pair, pair.cInputChoiceProperty,
        [this, &pair]
        { m_inputChoice->SetSelected<std::int32_t>(static_cast<std::int32_t>(pair.InputChoice())); },
        m_inputChoice, &Vt::Controls::RadioGroup::SelectedItemChanged,
        [this, &pair]
        {
            // A selection that does not convert to an integer sends nothing, and neither does one
            // outside 0 to _LastValid. The check comes before the cast, so the view model is given
            // only values within the enumeration's range.
            bool isInt = false;
            const int choice = m_inputChoice->SelectedItem().toInt(&isInt);
            if (isInt && choice >= 0 &&
                choice <= static_cast<int>(Vt::Device::Types::InputChoice::_LastValid))
                pair.SetInputChoice(static_cast<Vt::Device::Types::InputChoice>(choice));
        });
    // The rate goes through the same converter as the transmitter's rate in the audio settings
    // box, so both read alike.
    m_bindings->OneWay(pair, pair.cAes3InSampleRateProperty,
                       [this, &pair]
                       {
                           m_rate->setText(Vt::Device::SrateValueToStringConverter().Text(
                               static_cast<std::int32_t>(pair.Aes3InSampleRate())));
                       });
    // The lamp and the text are set in one handler from the same property, so they cannot
    // disagree.
    m_bindings->OneWay(pair, pair.cIsAes3InLockedProperty,
                       [this, &pair]
                       {
                           m_lockLamp->SetFill(
                               ViewUtils::BoolToBrush(pair.IsAes3InLocked(), "brushLedOk:brushLedFault"));
                           m_lockText->setText(pair.IsAes3InLocked() ? QStringLiteral("Locked")
                                                                     : QStringLiteral("Unlocked"));
                       });
}

} // namespace Devices::TarnE::Views::Operation
