/*
 * Gives hosts a message as a handle on a shared record. Copying a message copies only the pointer,
 * so a change made through d_func shows in all its copies.
 */
#include "ZORKVEngineMessagePrivate.h"

ZORKVEngineMessage::ZORKVEngineMessage() : d(std::make_shared<ZORKVEngineMessagePrivate>()) {}

// The default constructor runs first and makes the record that the setters below fill.
ZORKVEngineMessage::ZORKVEngineMessage(int code, MessageType type, const std::string& message,
                                       const std::string& partName)
    : ZORKVEngineMessage() {
    d->SetCode(code);
    d->SetType(type);
    d->SetMessage(message);
    d->SetPartName(partName);
}

// As the copy operations are declared and no move is, moving a message copies it and the source
// keeps its record.
ZORKVEngineMessage::ZORKVEngineMessage(const ZORKVEngineMessage& other) = default;
ZORKVEngineMessage& ZORKVEngineMessage::operator=(const ZORKVEngineMessage& other) = default;
ZORKVEngineMessage::~ZORKVEngineMessage() = default;

int ZORKVEngineMessage::GetCode() const { return d->code; }
ZORKVEngineMessage::MessageType ZORKVEngineMessage::GetType() const { return d->type; }
std::string ZORKVEngineMessage::GetMessage() const { return d->message; }
std::string ZORKVEngineMessage::GetPartName() const { return d->partName; }
std::shared_ptr<ZORKVEngineMessagePrivate> ZORKVEngineMessage::d_func() const { return d; }
