/*
 * Hands the process to tr40Main::run() and returns its exit code.
 */
#include "programs/Tarn40/tr40Main.h"

int main(int argc, char** argv)
{
    return Vek::tr40Main::run(argc, argv);
}
