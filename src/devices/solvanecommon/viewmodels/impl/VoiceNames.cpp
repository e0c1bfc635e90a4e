/*
 * Turns zero-based voice, cluster and pin numbers into the texts shown to the user.
 */
#include "devices/solvanecommon/viewmodels/impl/VoiceNames.h"

#include "devices/solvanecommon/DeviceDefs.h"
#include "vt/lib/NumberFormat.h"

namespace Devices::SolvaneCommon::ViewModels::Impl
{

namespace
{

std::string Letter(std::uint32_t voiceNum)
{
    // Voice 0 gives "A" and 2 gives "C"; only 0 to 25 give a capital letter.
    return std::string(1, static_cast<char>('A' + voiceNum));
}

std::string Number(std::uint32_t n)
{
    return Vt::Lib::NumberFormat::Format(n, "D");
}

} // namespace

std::string VoiceNames::VoiceLabel(std::uint32_t voiceNum)
{
    return "Commentator " + Letter(voiceNum);
}

std::string VoiceNames::ControlClusterId(std::uint32_t voiceNum, std::uint32_t mixControlNum)
{
    // Voice 2 with control 8 gives "C9".
    return Letter(voiceNum) + Number(mixControlNum + 1);
}

std::string VoiceNames::DcPinLabel(std::uint32_t pinIndex)
{
    // The first number is the index plus one, the second comes from the pin table, whose at()
    // throws for an index beyond it.
    return "I/O " + Number(pinIndex + 1) + " (pin " + Number(DeviceDefs::dcInputPins.at(pinIndex)) + ")";
}

} // namespace Devices::SolvaneCommon::ViewModels::Impl
