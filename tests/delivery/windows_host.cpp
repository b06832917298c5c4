// A host that includes <windows.h> first, whose GetMessage is a macro, and uses the two classes of the DLL.
#include <windows.h>

#include <string>

#include "ZORKorvane.h"

int main() {
    ZORKVEngine engine;
    std::string text;
    engine.SetWorkDirectory("C:\\no\\such\\folder");
    engine.SetMessageCallback([&](const ZORKVEngineMessage& message) { text = message.GetMessage(); });
    engine.Run();
    return text.starts_with("ERROR: couldnt open stderr file >C:") ? 0 : 1;
}
