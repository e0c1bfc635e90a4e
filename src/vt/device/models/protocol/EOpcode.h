#pragma once
// The opcode byte of the control header.
#include <cstdint>

namespace Vt::Device::Models::Protocol
{

enum class EOpcode : std::uint32_t
{
    Invalid = 0,         // never sent; ignored on receive
    Status = 1,          // device to controller: meters, flags, report generations
    GetStatus = 2,       // defined, not sent
    SetControl = 3,      // a command
    Info = 4,            // answer to GetInfo: header + InfoPacket or LegacyInfoPacket
    GetInfo = 5,         // information request: header only, plain magic, flags 0
    Config = 6,          // answer to GetConfig: header with the access flags + Config
    GetConfig = 7,       // configuration request of every poll
    SetConfig = 8,       // defined, not sent
    SetPassword = 9,     // header + Password
    Report = 10,         // report data as a single- or multi-packet block
    GetReport = 11,      // report request
    SetPreset = 12,      // preset data as a block
    SetUpdate = 13,      // firmware update packets
    UpdateProgress = 14, // firmware update progress
    NumOpcodes = 15
};

} // namespace Vt::Device::Models::Protocol
