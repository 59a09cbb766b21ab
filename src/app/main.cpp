/*
 * Sets the hooks first, then ends the process with Program::Main's result.
 */
#include "app/GameWiring.h"
#include "platform/Program.h"

int main(int argc, char** argv) {
    GameWiring::install();
    Program::endProcess(Program::Main(argc, argv));
}
