/*
 * Builds one view model per panel from a single device's states, tables and layout, then keeps a
 * view type number for each slot of the page. A settings panel opens in the slot of the panel it
 * belongs to and empties the two beside it, while the headphone slot switches by itself. Views
 * learn of a switch through the property name passed along with the slot. The logic state's
 * reports are followed from OnViewLoaded to OnViewUnloaded, and the role title is put together
 * anew at every read.
 */
#include "devices/halvekfamily/viewmodels/operation/impl/FunctionVm.h"

#include "devices/halvekfamily/viewmodels/ViewType.h"
#include "vt/lib/NotNull.h"

namespace Devices::HalvekFamily::ViewModels::Operation::Impl
{

namespace
{

// The slots and their getters carry plain integers, so the enum is converted once here.
constexpr std::int32_t Id(ViewType type)
{
    return static_cast<std::int32_t>(type);
}

// Put into the two slots beside an open settings panel, in place of a view type.
constexpr std::int32_t cEmpty = 0;

} // namespace

// The order of the members in the header matters here. The base reads the device through NotNull
// before std::move empties the parameter, then m_device and m_deviceState are set, and the panels
// are built from those two. Declaring a panel above them would make it read members that are not
// yet set.
FunctionVm::FunctionVm(std::shared_ptr<Models::IDevice> device, IDisplayOptionsVm& displayOptionsVm,
                       Vt::Common::ViewModels::INavigator& navigator)
    : Vt::Device::ViewModels::Impl::FunctionVm(Vt::Lib::NotNull(device, "device").DeviceInfo(), navigator),
      m_device(std::move(device)), m_deviceState(m_device->DeviceState()),
      m_displayOptionsVm(displayOptionsVm), m_micInputVm(std::make_unique<Impl::MicInputVm>(
                                                m_deviceState.MicInputState(), displayOptionsVm,
                                                m_device->Tables().inputMeter(0, m_device->ProductId()))),
      m_gameSourceVm(
          std::make_unique<Impl::GameSourceVm>(m_deviceState.GameSourceState(), m_device->Tables())),
      m_talkOutputVm(std::make_unique<Impl::TalkOutputVm>(m_deviceState.LogicState(),
                                                          m_device->Layout().logicCodes.led)),
      m_gameMixVm(std::make_unique<Impl::GameSettingsVm>(
          m_deviceState.GameSourceState(), m_deviceState.MatrixState(), m_device->Tables(),
          m_device->ProductId(), m_device->Layout().maxGameSource)),
      m_teamMixVm(std::make_unique<Impl::TeamSettingsVm>(m_deviceState.MatrixState(), m_device->Tables(),
                                                         m_device->ProductId())),
      m_talkOutSettingsVm(std::make_unique<Impl::TalkOutSettingsVm>(
          m_deviceState.LogicState(), m_device->Layout().logicCodes, m_device->Layout().hasSoloFlags)),
      m_hpOutputVm(std::make_unique<Impl::HpOutputVm>(
          m_deviceState.LogicState(), m_deviceState.HpSettingsState(), m_device->Layout().logicCodes,
          m_device->Tables().hpMeter, m_device->Tables().locksEncodersApart)),
      m_hpSettingsVm(std::make_unique<Impl::HpSettingsVm>(m_deviceState.HpSettingsState(),
                                                          m_deviceState.LogicState(), m_device->Tables())),
      m_gameViewType(Id(ViewType::GameSource)), m_teamViewType(Id(ViewType::TeamInput)),
      m_meViewType(Id(ViewType::TalkOutput)), m_hpViewType(Id(ViewType::HpOutput)),
      m_micViewType(Id(ViewType::MicInput))
{
}

FunctionVm::~FunctionVm() = default;

// The ids count from 0 and the title from 1: role 0 with team id 0 and player id 2 gives "Team 1,
// Player 3". A role outside 0 to 2 gives an empty title.
std::string FunctionVm::RoleTitle() const
{
    auto& logic = m_deviceState.LogicState();
    const int team = logic.TeamId() + 1;
    switch (logic.Role())
    {
    case 0:
        return "Team " + std::to_string(team) + ", Player " + std::to_string(logic.PlayerId() + 1);
    case 1:
        return "Coach " + std::to_string(team);
    case 2:
        return "Referee";
    default:
        return {};
    }
}

// In the order given: the slots emptied first, then the one that shows the settings.
void FunctionVm::SetSlots(std::int32_t first, std::int32_t& firstSlot, const char* firstName,
                          std::int32_t second, std::int32_t& secondSlot, const char* secondName,
                          std::int32_t third, std::int32_t& thirdSlot, const char* thirdName)
{
    SetAndNotify(firstSlot, first, firstName);
    SetAndNotify(secondSlot, second, secondName);
    SetAndNotify(thirdSlot, third, thirdName);
}

// Works from any state of the three slots. With the team mix open, its slot is emptied before the
// game mix appears, so the two mix panels, which share the matrix state's current bus, are not in
// their slots together.
void FunctionVm::OpenGameMix()
{
    SetSlots(cEmpty, m_teamViewType, cTeamViewTypeProperty, cEmpty, m_meViewType, cMeViewTypeProperty,
             Id(ViewType::GameMix), m_gameViewType, cGameViewTypeProperty);
}

void FunctionVm::OpenTeamMix()
{
    SetSlots(cEmpty, m_gameViewType, cGameViewTypeProperty, cEmpty, m_meViewType, cMeViewTypeProperty,
             Id(ViewType::TeamMix), m_teamViewType, cTeamViewTypeProperty);
}

void FunctionVm::OpenTalkSettings()
{
    SetSlots(cEmpty, m_gameViewType, cGameViewTypeProperty, cEmpty, m_teamViewType, cTeamViewTypeProperty,
             Id(ViewType::TalkSettings), m_meViewType, cMeViewTypeProperty);
}

// Puts back all three normal panels without asking which settings panel was open. The headphone
// slot is left as it is, since CloseHpSettings looks after it.
void FunctionVm::CloseSettings()
{
    SetSlots(Id(ViewType::GameSource), m_gameViewType, cGameViewTypeProperty, Id(ViewType::TeamInput),
             m_teamViewType, cTeamViewTypeProperty, Id(ViewType::TalkOutput), m_meViewType,
             cMeViewTypeProperty);
}

void FunctionVm::OpenHpSettings()
{
    SetAndNotify(m_hpViewType, Id(ViewType::HpSettings), cHpViewTypeProperty);
}

void FunctionVm::CloseHpSettings()
{
    SetAndNotify(m_hpViewType, Id(ViewType::HpOutput), cHpViewTypeProperty);
}

void FunctionVm::OnViewLoaded()
{
    // The base is loaded before the page subscribes, and OnViewUnloaded undoes the two in reverse
    // order.
    Vt::Device::ViewModels::Impl::FunctionVm::OnViewLoaded();
    m_reportSubscription =
        m_deviceState.LogicState().OnReport().Subscribe([this](std::uint8_t code) { OnReport(code); });
}

void FunctionVm::OnViewUnloaded()
{
    m_reportSubscription.Unsubscribe();
    Vt::Device::ViewModels::Impl::FunctionVm::OnViewUnloaded();
}

void FunctionVm::OnReport(std::uint8_t code)
{
    // The report numbers come from the device's layout and are known only at run time, so they are
    // compared with if and cannot be case labels.
    const auto& codes = m_device->Layout().logicCodes;
    if (code == codes.role || code == codes.unitId)
        NotifyChanged(cRoleTitleProperty);
}

} // namespace Devices::HalvekFamily::ViewModels::Operation::Impl
