/*
 * Passes the command line to wlMain::run and returns its result.
 */
#include "programs/WnLink/wlMain.h"

int main(int argc, char** argv)
{
    return Vek::wlMain::run(argc, argv);
}
