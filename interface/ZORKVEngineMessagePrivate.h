#pragma once

#include <string>

#include "ZORKorvane.h"

/// The record that the copies of a message share.
class ZORKVEngineMessagePrivate {
public:
    static constexpr int kPlainText = -1;

    void SetCode(int value) { code = value; }
    void SetType(ZORKVEngineMessage::MessageType value) { type = value; }
    void SetMessage(const std::string& value) { message = value; }
    void SetPartName(const std::string& value) { partName = value; }

    int code = kPlainText;  ///< or the code of the event
    ZORKVEngineMessage::MessageType type = ZORKVEngineMessage::Info;
    std::string message;
    std::string partName;
};
