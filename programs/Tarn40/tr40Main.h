#pragma once

class QString;

namespace Vek {

// The configuration application's entry: everything the program does from
// its start to its end, so that main() is one call and a test can drive it.
class tr40Main
{
public:
    // The value the event loop returned; Qt's parser ends the process on a
    // command-line error.
    static int run(int& argc, char** argv);

    // Deletes the input snapshots that the tracks name as their background,
    // and nothing else: only files in the snapshot folder that are named like
    // a snapshot. Other paths (a session may name any file) are left alone.
    static void removeBackgroundPictures();
    static bool isSnapshotPath(const QString& path, const QString& snapshotFolder);
};

} // namespace Vek
