/*
 * Runs the program and hands its result to Program::endProcess.
 */
#include "platform/Program.h"

int main(int argc, char** argv) { Program::endProcess(Program::Main(argc, argv)); }
