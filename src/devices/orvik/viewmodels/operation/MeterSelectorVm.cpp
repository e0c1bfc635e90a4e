/*
 * Keeps a list of meter points and one selected point in step with the monitor state's main meter
 * index. A pick goes out as a send request and comes back through OnMainMeterIndex to
 * AlignSelection, which derives direction and kind from the index, refills the list if needed,
 * then looks up the metered point and the stereo state. A user's change of direction or kind takes
 * the shorter path through UpdateSelection, which sends nothing. On both paths PopulateList must
 * run before FindMetered, which searches only the listed points.
 */
#include "devices/orvik/viewmodels/operation/MeterSelectorVm.h"

#include "devices/orvik/models/ProtocolDefs.h"
#include "devices/solvanecommon/Utils.h"

namespace Devices::Orvik::ViewModels::Operation
{

using Vt::Device::Types::ChannelPairing;
using Vt::Device::Types::ChannelType;
using Vt::Device::Types::IoDirection;
using Vt::Device::Types::IoKind;

namespace
{

IoDirection DirectionOfMeter(std::int32_t index)
{
    return Models::ProtocolDefs::IsInputMeter(static_cast<std::uint32_t>(index)) ? IoDirection::In
                                                                                 : IoDirection::Out;
}

IoKind KindOfMeter(std::int32_t index)
{
    return Models::ProtocolDefs::IsLocalMeter(static_cast<std::uint32_t>(index)) ? IoKind::Local
                                                                                 : IoKind::Dante;
}

// Every channel of a direction as the selector lists it: a paired pair once, under the pair's
// info at its first channel; no feedback bus among the outputs.
template <typename Visit>
void ForEachChannel(const Vt::Device::Models::IInputInfos& inputs,
                    const Vt::Device::Models::IOutputInfos& outputs, IoDirection direction, Visit visit)
{
    if (direction == IoDirection::In)
    {
        for (std::int32_t i = 0; i < inputs.Length(); ++i)
        {
            const auto& info = inputs.Item(i);
            visit(info, i, SolvaneCommon::Utils::ChannelTypeFrom(info.Type()));
            // Together with the loop's own step this passes over the pair's second channel: a pair
            // at 4 is visited at 4 and the walk goes on at 6.
            if (info.Pairing() != ChannelPairing::Mono)
                ++i;
        }
        return;
    }
    for (std::int32_t i = 0; i < outputs.Length(); ++i)
    {
        const auto& info = outputs.Item(i);
        // A feedback bus is left out, yet the pairing test below still runs for it, so a paired
        // one takes its partner out too.
        if (info.TypeName() != "FB")
            visit(info, i, SolvaneCommon::Utils::ChannelTypeFrom(info.Type()));
        if (info.Pairing() != ChannelPairing::Mono)
            ++i;
    }
}

} // namespace

MeterSelectorVm::MeterPoint::MeterPoint(const Vt::Device::Models::IChannelInfo& info, std::int32_t channelNum,
                                        Vt::Device::Types::ChannelType channelType,
                                        Vt::Device::Types::IoDirection direction)
    : m_info(info), m_channelNum(channelNum), m_channelType(channelType), m_direction(direction)
{
}

std::string MeterSelectorVm::MeterPoint::ChannelName() const
{
    if (!m_info.Name().empty())
        return m_info.Name();
    return m_info.TypeName() + (m_direction == IoDirection::In ? " In " : " Out ") + m_info.Id();
}

MeterSelectorVm::MeterSelectorVm(Models::IMonitorState& monitorState,
                                 const Vt::Device::Models::IInputInfos& inputInfos,
                                 const Vt::Device::Models::IOutputInfos& outputInfos)
    : m_monitorState(monitorState), m_inputInfos(inputInfos), m_outputInfos(outputInfos)
{
    AlignSelection();
}

std::string MeterSelectorVm::ChannelName() const
{
    return m_selectedPoint ? m_selectedPoint->ChannelName() : std::string();
}

void MeterSelectorVm::SetIoDirection(Vt::Device::Types::IoDirection direction)
{
    if (SetIfDifferent(m_ioDirection, direction))
        UpdateSelection();
}

void MeterSelectorVm::SetIoKind(Vt::Device::Types::IoKind kind)
{
    if (SetIfDifferent(m_ioKind, kind))
        UpdateSelection();
}

void MeterSelectorVm::UpdateSelection()
{
    // The refill drops the old selection, so there is no earlier mark to clear. If the device
    // meters a source outside the chosen list, no point is selected.
    PopulateList();
    if (auto metered = FindMetered())
    {
        m_selectedPoint = std::move(metered);
        m_selectedPoint->SetIsSelected(true);
    }
}

void MeterSelectorVm::SetSelectedPoint(const PointPtr& point)
{
    // The monitor state sends only an index other than the metered one and announces it, which
    // moves the selection here.
    if (point)
        m_monitorState.SendMainMeterIndex(point->MeterIndex());
}

void MeterSelectorVm::OnMainMeterIndex(std::int32_t index)
{
    // Listeners are told before the selection moves. The alignment reads the index from the
    // monitor state, not from this argument, so the state must already hold the new value.
    m_onIndexChanged.Raise(index);
    AlignSelection();
}

void MeterSelectorVm::AlignSelection(bool rebuild)
{
    const std::int32_t index = m_monitorState.MainMeterIndex();
    // Both results are stored before the test below, since setting the kind inside its || would be
    // skipped once the direction had changed.
    const bool directionChanged = SetAndNotify(m_ioDirection, DirectionOfMeter(index), cIoDirectionProperty);
    const bool kindChanged = SetAndNotify(m_ioKind, KindOfMeter(index), cIoKindProperty);
    // The empty test fills the list at construction when the metered source is a local input: that
    // matches the members' defaults, so neither flag is set.
    if (rebuild || directionChanged || kindChanged || m_meterPoints.Empty())
        PopulateList();
    if (auto metered = FindMetered())
        StoreSelectedPoint(std::move(metered));
    UpdateIsStereo();
}

void MeterSelectorVm::PopulateList()
{
    m_selectedPoint.reset();
    m_points.clear();
    m_meterPoints.Clear();
    const bool local = m_ioKind == IoKind::Local;
    ForEachChannel(
        m_inputInfos, m_outputInfos, m_ioDirection,
        [&](const Vt::Device::Models::IChannelInfo& info, std::int32_t channelNum, ChannelType type)
        {
            // The kind comes from the meter index, as in KindOfMeter, so the metered source passes
            // the filter that AlignSelection chose for it.
            if (Models::ProtocolDefs::IsLocalMeter(static_cast<std::uint32_t>(info.MeterIndex())) != local)
                return;
            m_points.push_back(std::make_shared<MeterPoint>(info, channelNum, type, m_ioDirection));
            m_meterPoints.Add(m_points.back());
        });
}

std::shared_ptr<MeterSelectorVm::MeterPoint> MeterSelectorVm::FindMetered() const
{
    const std::int32_t index = m_monitorState.MainMeterIndex();
    for (const auto& point : m_points)
        if (point->MeterIndex() == index)
            return point;
    return nullptr;
}

void MeterSelectorVm::StoreSelectedPoint(std::shared_ptr<MeterPoint> point)
{
    // After a refill the selection is empty and the points are new objects, so even the same
    // source passes this test and is announced again.
    if (point == m_selectedPoint)
        return;
    if (m_selectedPoint)
        m_selectedPoint->SetIsSelected(false);
    m_selectedPoint = std::move(point);
    if (m_selectedPoint)
        m_selectedPoint->SetIsSelected(true);
    NotifyChanged(cSelectedPointProperty);
    NotifyChanged(cChannelNameProperty);
}

void MeterSelectorVm::UpdateIsStereo()
{
    const std::int32_t index = m_monitorState.MainMeterIndex();
    bool isStereo = false;
    // The walk covers both kinds, whatever the list holds. For a pair at channels 4 and 5, the
    // index of 4 gives stereo, while 5 is not visited and its index leaves mono.
    ForEachChannel(m_inputInfos, m_outputInfos, DirectionOfMeter(index),
                   [&](const Vt::Device::Models::IChannelInfo& info, std::int32_t, ChannelType)
                   {
                       if (info.MeterIndex() == index)
                           isStereo = info.Pairing() != ChannelPairing::Mono;
                   });
    SetAndNotify(m_isStereo, isStereo, cIsStereoProperty);
}

} // namespace Devices::Orvik::ViewModels::Operation
