/*
 * Loads pictures from the Qt resource system and inspects their pixels, so a missing, blank or
 * misplaced drawing fails here. One hand-written list of paths drives two data-driven tests: one
 * loads every entry, the other pairs a state variant with its base through a suffix table and
 * demands that the two differ. The remaining tests build their own paths and cover a path
 * spelling, a name that must stay absent, and the connection diagram, whose connectors, LEDs and
 * overlay layers are checked against fixed pixel coordinates. The tests keep no state between
 * them, so each can run alone and in any order.
 */
#include <QFile>
#include <QImage>
#include <QRect>
#include <QtTest>

// The pictures of the three programs as the code asks for them.
class tst_pictures : public QObject
{
    Q_OBJECT
private:
    // This is a plain private static function, not a slot, so Qt Test does not run it as a test.
    // It feeds both namedPicturesLoad_data and variantsDiffer_data: a new entry is load-tested at
    // once, and it is also compared with its base if its name ends in a known suffix and that base
    // exists.
    static QStringList namedPictures()
    {
        // Paths are written out in full, so a picture that is dropped from the resources or
        // renamed there still has its row here and fails to load. The paths also serve as row
        // names, so a repeated entry would give two rows with the same name.
        return {
            QStringLiteral(":/pixmaps/about/about_screen_app_name.png"),
            QStringLiteral(":/pixmaps/about/about_screen_side_graph.png"),
            QStringLiteral(":/pixmaps/actions/action_file_rename.png"),
            QStringLiteral(":/pixmaps/actions/action_file_rename_disabled.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_loop.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_loop_active.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_once.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_once_active.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_pingpong.png"),
            QStringLiteral(":/pixmaps/animations/icon_animation_mode_pingpong_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_a.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_a_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_b.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_b_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_c.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_c_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_d.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_d_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_e.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_e_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_f.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_f_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_g.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_g_active.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_h.png"),
            QStringLiteral(":/pixmaps/areas/icon_area_index_h_active.png"),
            QStringLiteral(":/pixmaps/buttons/button_documentation.png"),
            QStringLiteral(":/pixmaps/buttons/button_refresh.png"),
            QStringLiteral(":/pixmaps/buttons/button_update.png"),
            QStringLiteral(":/pixmaps/buttons/icon_connect.png"),
            QStringLiteral(":/pixmaps/buttons/icon_connect_hover.png"),
            QStringLiteral(":/pixmaps/buttons/icon_disconnect.png"),
            QStringLiteral(":/pixmaps/buttons/icon_disconnect_hover.png"),
            QStringLiteral(":/pixmaps/buttons/icon_pause.png"),
            QStringLiteral(":/pixmaps/buttons/icon_play.png"),
            QStringLiteral(":/pixmaps/buttons/icon_stop.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_genlock_disabled.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_genlock_enabled.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_1SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_2_1SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_2_4SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_2_DP.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_2_HDMI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_4SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_DP.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_HDMI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_1_2_1SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_1_2_4SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_1_2_HDMI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_2_1SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_2_4SDI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_2_track_2_HDMI.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_main.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_main_nodp.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_D.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_D_H.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_D_H_swapped.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_D_swapped.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_H.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_H_swapped.png"),
            QStringLiteral(":/pixmaps/connections/image_connection_panel_outputs_track_1_2_swapped.png"),
            QStringLiteral(":/pixmaps/devices/image_tarn40.png"),
            QStringLiteral(":/pixmaps/devices/unknown.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_a.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_a_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_b.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_b_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_c.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_c_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_d.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_d_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_e.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_e_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_f.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_f_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_g.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_g_active.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_h.png"),
            QStringLiteral(":/pixmaps/frames/icon_frame_h_active.png"),
            QStringLiteral(":/pixmaps/help/Help_QR_code.png"),
            QStringLiteral(":/pixmaps/icons/app_icon.png"),
            QStringLiteral(":/pixmaps/inputs/blue.png"),
            QStringLiteral(":/pixmaps/inputs/cyan.png"),
            QStringLiteral(":/pixmaps/inputs/gray.png"),
            QStringLiteral(":/pixmaps/inputs/green.png"),
            QStringLiteral(":/pixmaps/inputs/magenta.png"),
            QStringLiteral(":/pixmaps/inputs/red.png"),
            QStringLiteral(":/pixmaps/inputs/yellow.png"),
            QStringLiteral(":/pixmaps/labels/icon_height.png"),
            QStringLiteral(":/pixmaps/labels/icon_horizontal_position.png"),
            QStringLiteral(":/pixmaps/labels/icon_vertical_position.png"),
            QStringLiteral(":/pixmaps/labels/icon_width.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_b_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_b_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_bl_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_bl_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_br_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_br_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_l_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_l_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_move_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_move_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_r_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_r_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_t_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_t_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_tl_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_tl_normal.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_tr_active.png"),
            QStringLiteral(":/pixmaps/mouse/mouse_tr_normal.png"),
            QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_full_view.png"),
            QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_full_view_selected.png"),
            QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_quad_view.png"),
            QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_quad_view_selected.png"),
            QStringLiteral(":/pixmaps/multiviewer/icon_multiviewer_refresh.png"),
            QStringLiteral(":/pixmaps/networks/icon_cable_network.png"),
            QStringLiteral(":/pixmaps/networks/icon_cable_network_selected.png"),
            QStringLiteral(":/pixmaps/networks/icon_wifi_network.png"),
            QStringLiteral(":/pixmaps/networks/icon_wifi_network_selected.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_1.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_1_selected.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_2.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_2_selected.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_3.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_3_selected.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_4.png"),
            QStringLiteral(":/pixmaps/presets/icon_preset_4_selected.png"),
            QStringLiteral(":/pixmaps/qgroupbox/qgroupbox_frame.png"),
            QStringLiteral(":/pixmaps/qpushbutton/qpushbutton_background.png"),
            QStringLiteral(":/pixmaps/qpushbutton/qpushbutton_background_over.png"),
            QStringLiteral(":/pixmaps/rects/icon_a_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_a_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_b_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_b_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_c_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_c_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_d_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_d_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_e_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_e_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_f_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_f_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_g_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_g_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_h_index_active.png"),
            QStringLiteral(":/pixmaps/rects/icon_h_index_dark.png"),
            QStringLiteral(":/pixmaps/rects/icon_to.png"),
            QStringLiteral(":/pixmaps/rects/icon_to_active.png"),
            QStringLiteral(":/pixmaps/splashicons/wn_link_app_icon.png"),
            QStringLiteral(":/pixmaps/splashicons/wn_link_splash_screen.png"),
            QStringLiteral(":/pixmaps/splashicons/wn_vexa_icon.png"),
            QStringLiteral(":/pixmaps/splashicons/wn_vexa_splash_screen.png"),
            QStringLiteral(":/pixmaps/statusbar/icon_connection_status_connected.png"),
            QStringLiteral(":/pixmaps/statusbar/icon_connection_status_disconnected.png"),
            QStringLiteral(":/pixmaps/switchers/button_green.png"),
            QStringLiteral(":/pixmaps/switchers/button_green_hover.png"),
            QStringLiteral(":/pixmaps/switchers/button_normal.png"),
            QStringLiteral(":/pixmaps/switchers/button_normal_hover.png"),
            QStringLiteral(":/pixmaps/switchers/button_orange.png"),
            QStringLiteral(":/pixmaps/switchers/button_orange_hover.png"),
            QStringLiteral(":/pixmaps/switchers/button_red.png"),
            QStringLiteral(":/pixmaps/switchers/button_red_hover.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_connection.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_connection_selected.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_stream_1.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_stream_1_selected.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_stream_2.png"),
            QStringLiteral(":/pixmaps/tabs/icon_tab_stream_2_selected.png"),
            QStringLiteral(":/pixmaps/temp/virtual_key.png"),
            QStringLiteral(":/pixmaps/titles/icon_title_device_details.png"),
            QStringLiteral(":/pixmaps/titles/icon_title_devices.png"),
            QStringLiteral(":/pixmaps/titles/icon_title_networks.png"),
            QStringLiteral(":/pixmaps/titles/icon_title_preset_settings.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_decreasing_signal.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_decreasing_signal_selected.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_high_signal.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_high_signal_selected.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_increasing_signal.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_increasing_signal_selected.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_low_signal.png"),
            QStringLiteral(":/pixmaps/triggers/icon_trigger_low_signal_selected.png"),
        };
    }

    // Variant suffixes and the picture each one is made from.
    static QString baseOf(const QString& path)
    {
        // Each pair holds the ending to look for and the ending that replaces it. The extension is
        // part of the ending, so a word such as "_active" in the middle of a file name does not
        // match.
        static const char* suffixes[][2] = {{"_active.png", ".png"},      {"_selected.png", ".png"},
                                            {"_hover.png", ".png"},       {"_disabled.png", ".png"},
                                            {"_over.png", ".png"},        {"_index_active.png", "_index_dark.png"},
                                            {"_normal_hover.png", "_normal.png"}};
        // The table is searched from the top and the first match returns, so the order of the
        // entries matters. For example, icon_connect_hover.png passes the first two entries,
        // matches "_hover.png", loses those 10 characters and gains ".png", which gives
        // icon_connect.png.
        for (const auto& suffix : suffixes) {
            // The result is only a name made from text. Whether such a picture exists is left to
            // the caller, which has to check before loading it.
            if (path.endsWith(QLatin1String(suffix[0])))
                return path.left(path.size() - int(qstrlen(suffix[0]))) + QLatin1String(suffix[1]);
        }
        // An empty string means that the path has no variant ending, as with icon_play.png, and
        // variantsDiffer_data then makes no row for it.
        return QString();
    }

    // Metal here means fairly light and nearly grey. Both limits are exclusive and on QColor's
    // scale of 0 to 255: a grey of 180,180,180 has lightness 180 and saturation 0 and counts,
    // while an orange of 200,120,40 has lightness 120 but saturation 204 and does not. Alpha is
    // not looked at. Changing a limit shifts every count made by metalIn in the diagram test.
    static bool isMetal(const QColor& colour) { return colour.lightness() > 110 && colour.saturation() < 60; }

private slots:
    // Qt Test calls this before namedPicturesLoad and then runs that test once for each row added
    // here.
    void namedPicturesLoad_data()
    {
        // The column name and type must agree with the QFETCH in the test, because the value is
        // looked up by this name at run time.
        QTest::addColumn<QString>("path");
        // The path is also the row's name, so a failure report names the picture and a single
        // picture can be run by its row.
        for (const QString& path : namedPictures())
            QTest::newRow(qPrintable(path)) << path;
    }
    // A picture passes when it decodes and has at least one pixel that is not fully transparent.
    // Its size and content are not judged here.
    void namedPicturesLoad()
    {
        QFETCH(QString, path);
        // The constructor reports no error for a path that is missing or cannot be decoded; it
        // leaves a null image. The null check therefore has to come before the pixels are read.
        const QImage image(path);
        QVERIFY(!image.isNull());
        // Not an empty drawing: something is painted.
        bool painted = false;
        // Both loop conditions test the flag, so the scan ends at the first pixel with any alpha
        // at all, even 1 of 255. A picture without an alpha channel reads as opaque and passes at
        // its first pixel; only a fully transparent one is scanned to the end.
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) > 0;
        QVERIFY(painted);
    }

    // A state variant is a picture of its own, visibly different from the
    // picture it was made from.
    void variantsDiffer_data()
    {
        // Each row carries both paths, so the test itself needs no knowledge of the suffix rules.
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("base");
        const QStringList all = namedPictures();
        // The whole list is walked, bases included; a path for which baseOf finds no ending is
        // skipped.
        for (const QString& path : all) {
            const QString base = baseOf(path);
            // The base is looked up in the resources and not in the list, so a variant can be
            // compared with a base that is not listed. A derived name that does not exist adds no
            // row and causes no failure, so a base that is removed takes its comparison with it.
            if (!base.isEmpty() && QFile::exists(base))
                QTest::newRow(qPrintable(path)) << path << base;
        }
    }
    void variantsDiffer()
    {
        QFETCH(QString, variant);
        QFETCH(QString, base);
        // Comparing QImages also compares their pixel formats. Without the conversion, two
        // identical drawings stored in different PNG formats, one with a palette and one without,
        // would pass as different.
        const QImage a = QImage(variant).convertToFormat(QImage::Format_ARGB32);
        const QImage b = QImage(base).convertToFormat(QImage::Format_ARGB32);
        // The size is checked first because images of different sizes are unequal anyway. With it
        // settled, the next check can pass only through a real difference in the pixels.
        QCOMPARE(a.size(), b.size());
        // One differing pixel is enough; how large the difference is does not matter.
        QVERIFY(a != b);
    }

    // The editor labels are asked for without the slash after the colon.
    void labelsLoadWithoutSlash()
    {
        // The same four files are in namedPictures with the slash. If they load there and fail
        // here, the cause is the spelling of the path and not the picture.
        for (const char* name : {"icon_horizontal_position", "icon_vertical_position", "icon_width", "icon_height"})
            QVERIFY(!QImage(QStringLiteral(":pixmaps/labels/%1.png").arg(QLatin1String(name))).isNull());
    }

    // The reconnect button's fourth entry names a picture the resources do
    // not hold, so that entry stays empty.
    void disconnectedHoverIsAbsent()
    {
        // The absent name is icon_disconnected_hover, which is not the listed
        // icon_disconnect_hover. Adding a picture under the absent name would fill the button's
        // empty entry and make this check fail.
        QVERIFY(!QFile::exists(QStringLiteral(":/pixmaps/buttons/icon_disconnected_hover.png")));
    }

    // The diagram's background holds every connector area and LED of the
    // connection page, a connector is drawn on each area and an LED socket
    // under each LED; the layers fit the background at their positions.
    void connectionDiagramFitsItsCoordinates()
    {
        // The pictures used in this test share this beginning, so the code below adds only the
        // rest of the name.
        const QString dir = QStringLiteral(":/pixmaps/connections/image_connection_panel_");
        const QImage main(dir + QStringLiteral("main.png"));
        const QImage nodp(dir + QStringLiteral("main_nodp.png"));
        // Equal sizes let one set of coordinates serve both backgrounds. The later bounds checks
        // are made on main alone and hold for nodp because of this line.
        QCOMPARE(main.size(), nodp.size());

        // A QRect made from two points includes both corners, so the first area runs from x 141 to
        // 215 and y 282 to 321 and is 75 by 40 pixels. The order matters: entry 0 is the
        // DisplayPort place, which is treated differently below, and the first eleven entries line
        // up with the LED list.
        const QRect areas[] = {QRect(QPoint(141, 282), QPoint(215, 321)), QRect(QPoint(236, 282), QPoint(300, 321)),
                               QRect(QPoint(328, 282), QPoint(367, 321)), QRect(QPoint(386, 282), QPoint(425, 321)),
                               QRect(QPoint(328, 225), QPoint(367, 264)), QRect(QPoint(386, 225), QPoint(425, 264)),
                               QRect(QPoint(455, 282), QPoint(519, 321)), QRect(QPoint(548, 282), QPoint(587, 321)),
                               QRect(QPoint(606, 282), QPoint(645, 321)), QRect(QPoint(548, 225), QPoint(587, 264)),
                               QRect(QPoint(606, 225), QPoint(645, 264)), QRect(QPoint(1022, 225), QPoint(1061, 264))};
        // These are the top left corners of 16 by 16 squares. LED i overlaps the top right corner
        // of area i: LED 0 covers x 210 to 225 and area 0 ends at x 215. The twelfth area has no
        // LED, so the loops below run to 12 and to 11 and must be changed along with these lists.
        const QPoint leds[] = {{210, 278}, {290, 278}, {359, 278}, {417, 278}, {359, 221}, {417, 221},
                               {510, 278}, {578, 278}, {635, 278}, {578, 221}, {635, 221}};
        // Counts the metal pixels of an area, with its right and bottom edges included to match
        // QRect's inclusive corners. It only counts and leaves the checks to the test body, since
        // a QVERIFY inside the lambda would return from the lambda and not from the test.
        const auto metalIn = [](const QImage& image, const QRect& area) {
            int count = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    count += isMetal(image.pixelColor(x, y)) ? 1 : 0;
            return count;
        };
        // The metal count times five must exceed half the area's pixels. The first area has 75 *
        // 40 = 3000 pixels, so it needs more than 300 metal ones; a 40 by 40 area has 1600 and
        // needs more than 160. The index goes into the failure message to tell which area failed.
        for (int c = 0; c < 12; ++c) {
            // The bounds come first because a failed check leaves the test at once, so pixels
            // outside the picture are not read.
            QVERIFY2(main.rect().contains(areas[c]), qPrintable(QString::number(c)));
            // A fifth of the area at least is the connector's metal.
            QVERIFY2(metalIn(main, areas[c]) * 5 > areas[c].width() * areas[c].height() / 2,
                     qPrintable(QString::number(c)));
            // Apart from the DisplayPort place, both backgrounds must show the same amount of
            // metal in each area. Only the counts are compared, not where the pixels lie.
            if (c > 0)
                QVERIFY(metalIn(nodp, areas[c]) == metalIn(main, areas[c]));
        }
        // Without DisplayPort a blank plate covers its place.
        QCOMPARE(metalIn(nodp, areas[0]), 0);

        // A socket is judged by one pixel, the middle of its square: for the LED at 635,278 that
        // is the pixel at 643,286. It must be almost black, with a lightness below 20.
        for (int l = 0; l < 11; ++l) {
            // The whole 16 by 16 square has to lie within the background, not just the pixel that
            // is sampled next.
            QVERIFY(main.rect().contains(QRect(leds[l], QSize(16, 16))));
            QVERIFY2(main.pixelColor(leds[l] + QPoint(8, 8)).lightness() < 20, qPrintable(QString::number(l)));
        }

        // Layer positions of the connection page.
        const struct { const char* name; QPoint at; } layers[] = {
            {"genlock_enabled", {1006, 0}}, {"genlock_disabled", {1006, 0}},
            {"inputs_1_track_1_4SDI", {1, 0}}, {"inputs_1_track_1_2_DP", {1, 0}},
            {"inputs_2_track_2_4SDI", {1, 0}}, {"inputs_2_track_1_2_HDMI", {1, 0}},
            {"outputs_track_1_2", {636, -3}}, {"outputs_track_1_2_D_H_swapped", {636, -3}}};
        // The table holds only the middle part of each file name; the shared beginning and the
        // extension are added here. The bare name is kept for the failure message.
        for (const auto& layer : layers) {
            const QImage image(dir + QLatin1String(layer.name) + QStringLiteral(".png"));
            // Checked before the placement, so that a missing picture is reported as missing and
            // not as a layer that does not fit.
            QVERIFY2(!image.isNull(), layer.name);
            // The layer's own size decides how far it reaches from its position. The permitted
            // rectangle is the background with its top edge raised by 3 pixels, which admits the
            // outputs layers placed at y -3; the left, right and bottom edges allow no overhang.
            const QRect placed(layer.at, image.size());
            QVERIFY2(main.rect().adjusted(0, -3, 0, 0).contains(placed), layer.name);
        }
        // The outputs layer leaves input B's connectors and LEDs uncovered.
        const QImage outputs(dir + QStringLiteral("outputs_track_1_2_D_H_swapped.png"));
        // The layer stands at x 636, so its columns 0 to 15 fall on x 636 to 651 of the diagram.
        // The connectors reach x 645 there and the LED squares at 635 reach x 650, so these
        // columns must be fully transparent over the layer's whole height. Moving the layer
        // changes both numbers in the inner loop.
        for (int y = 0; y < outputs.height(); ++y)
            for (int x = 0; x <= 651 - 636; ++x)
                QCOMPARE(qAlpha(outputs.pixel(x, y)), 0);
    }

    // The four input-layer states of input 1 mark different connectors.
    void inputLayersDiffer()
    {
        // These four pictures are also in namedPictures, so whether they load is checked there;
        // here only their contents are compared.
        const QString dir = QStringLiteral(":/pixmaps/connections/image_connection_panel_inputs_1_track_1_");
        const QStringList states = {"4SDI", "1SDI", "HDMI", "DP"};
        // The inner loop starts after the outer index, so no picture meets itself and each pair is
        // compared once: four states give six comparisons.
        for (int i = 0; i < states.size(); ++i)
            for (int j = i + 1; j < states.size(); ++j)
                QVERIFY(QImage(dir + states.at(i) + ".png") != QImage(dir + states.at(j) + ".png"));
    }
};

// Supplies main, which creates the application object and runs the private slots of the class. The
// moc output is included below because the Q_OBJECT class is defined in this source file and not
// in a header; it has to follow the class definition.
QTEST_MAIN(tst_pictures)
#include "tst_pictures.moc"
