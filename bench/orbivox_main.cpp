// Orbivox as it starts for the user, built with the start-up probe beside it.
#include "program/Startup.h"

int main(int argc, char** argv)
{
    return runOrbivox(argc, argv);
}
