// What the about box tells about this build: product and version, the
// compiler, the kind of binary and the processor it was built for. Everything
// here is fixed when the program is compiled; nothing is asked of the running
// system.
#pragma once

#include <QString>

namespace buildinfo {

QString compilerName();     // "GCC 12.2.0", "Clang 16.0.6", ...
QString binaryKind();       // platform, toolkit and architecture: "Linux/Qt 6.4.2/x86_64"
QString processorWord();    // "x86" for x86 and x86-64 builds, the architecture's name otherwise

} // namespace buildinfo

// The five lines shown by the about box's hidden spot, joined by carriage returns.
QString buildInformationText();
