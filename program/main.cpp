#include "program/Startup.h"

int main(int argc, char** argv)
{
    return runOrbivox(argc, argv);
}
