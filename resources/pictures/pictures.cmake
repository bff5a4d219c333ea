# Pictures of the applications. Each one is an SVG drawing in
# this folder, rendered at build time by tools/pictures (Qt's SVG renderer)
# to a PNG under the resource path the code asks for (":/pixmaps/...").
#
# Adding a picture = adding its drawing here and one line below:
#
#   vek_picture(<drawing.svg> <resource path.png> <width>x<height>
#               [<variant> <resource path.png>]...)
#
# A variant is made by the renderer from the same drawing, never by hand:
#   active    the drawing in the accent colour (#ff8400), its shading kept
#   selected  the same in a lighter accent
#   hover     the drawing lightened by a third
#   disabled  grey, dimmed and faded
# Several lines may render one drawing at different sizes or paths.
#
# Included by resources/CMakeLists.txt: the rendered files must be made in
# the folder of the resource library that compiles them.

set(VEK_PICTURE_DRAWINGS ${CMAKE_CURRENT_LIST_DIR})
set(VEK_PICTURE_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures)
set(picture_outputs)
function(vek_picture drawing path size)
    set(source ${VEK_PICTURE_DRAWINGS}/${drawing})
    set(outputs ${VEK_PICTURE_OUTPUT}/${path})
    set(arguments ${source} ${size} ${VEK_PICTURE_OUTPUT}/${path})
    set(variants ${ARGN})
    while(variants)
        list(POP_FRONT variants variant variant_path)
        list(APPEND outputs ${VEK_PICTURE_OUTPUT}/${variant_path})
        list(APPEND arguments ${variant} ${VEK_PICTURE_OUTPUT}/${variant_path})
    endwhile()
    # The renderer may be built with the sanitizers; a leak in a font
    # library must not fail the build.
    add_custom_command(OUTPUT ${outputs}
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:vek-render-picture> ${arguments}
        DEPENDS ${source} vek-render-picture
        COMMENT "Rendering ${drawing}"
        VERBATIM)
    set(picture_outputs ${picture_outputs} ${outputs} PARENT_SCOPE)
endfunction()

vek_picture(icons/app_icon.svg             pixmaps/icons/app_icon.png                  256x256)
vek_picture(icons/app_icon.svg             pixmaps/splashicons/wn_vexa_icon.png        64x64)
vek_picture(splashicons/splash_screen.svg  pixmaps/splashicons/wn_vexa_splash_screen.png 640x360)
vek_picture(actions/action_file_rename.svg pixmaps/actions/action_file_rename.png     24x24
            disabled pixmaps/actions/action_file_rename_disabled.png)

# The dark look: style-sheet pictures (drawings in look/), icons, handles,
# labels and the connection diagram with its layers.
vek_picture(look/button.svg pixmaps/qpushbutton/qpushbutton_background.png 32x32 disabled pixmaps/qpushbutton/qpushbutton_background_disabled.png)
vek_picture(look/button_over.svg pixmaps/qpushbutton/qpushbutton_background_over.png 32x32)
vek_picture(look/button_focus.svg pixmaps/qpushbutton/qpushbutton_background_focus.png 32x32)
vek_picture(look/button_pressed.svg pixmaps/qpushbutton/qpushbutton_background_pressed.png 32x32)
vek_picture(look/button_checked.svg pixmaps/qpushbutton/qpushbutton_background_checked.png 32x32
            hover pixmaps/qpushbutton/qpushbutton_background_checked_over.png)
vek_picture(look/button_checked_focus.svg pixmaps/qpushbutton/qpushbutton_background_checked_focus.png 32x32)
vek_picture(look/button.svg pixmaps/qtoolbutton/qtoolbutton_background.png 32x32 disabled pixmaps/qtoolbutton/qtoolbutton_background_disabled.png)
vek_picture(look/button_over.svg pixmaps/qtoolbutton/qtoolbutton_background_over.png 32x32)
vek_picture(look/button_focus.svg pixmaps/qtoolbutton/qtoolbutton_background_focus.png 32x32)
vek_picture(look/button_pressed.svg pixmaps/qtoolbutton/qtoolbutton_background_pressed.png 32x32)
vek_picture(look/button_checked.svg pixmaps/qtoolbutton/qtoolbutton_background_checked.png 32x32
            hover pixmaps/qtoolbutton/qtoolbutton_background_checked_over.png)
vek_picture(look/button_checked_focus.svg pixmaps/qtoolbutton/qtoolbutton_background_checked_focus.png 32x32)
vek_picture(look/field.svg pixmaps/qlineedit/qlineedit_background.png 32x32 disabled pixmaps/qlineedit/qlineedit_background_disabled.png)
vek_picture(look/field_over.svg pixmaps/qlineedit/qlineedit_background_over.png 32x32)
vek_picture(look/field_focus.svg pixmaps/qlineedit/qlineedit_background_focus.png 32x32)
vek_picture(look/field.svg pixmaps/qspinbox/qspinbox_background.png 32x32 disabled pixmaps/qspinbox/qspinbox_background_disabled.png)
vek_picture(look/field_over.svg pixmaps/qspinbox/qspinbox_background_over.png 32x32)
vek_picture(look/field_focus.svg pixmaps/qspinbox/qspinbox_background_focus.png 32x32)
vek_picture(look/combo.svg pixmaps/qcombobox/qcombobox_background.png 32x32 disabled pixmaps/qcombobox/qcombobox_background_disabled.png)
vek_picture(look/combo_over.svg pixmaps/qcombobox/qcombobox_background_over.png 32x32)
vek_picture(look/combo_focus.svg pixmaps/qcombobox/qcombobox_background_focus.png 32x32)
vek_picture(look/combo_open.svg pixmaps/qcombobox/qcombobox_background_open.png 32x32)
vek_picture(look/arrow_down.svg pixmaps/qcombobox/arrow_down.png 9x6 active pixmaps/qcombobox/arrow_down_over.png disabled pixmaps/qcombobox/arrow_down_disabled.png)
vek_picture(look/spin_up.svg pixmaps/qspinbox/arrow_up.png 10x10 active pixmaps/qspinbox/arrow_up_over.png selected pixmaps/qspinbox/arrow_up_pressed.png disabled pixmaps/qspinbox/arrow_up_disabled.png)
vek_picture(look/spin_down.svg pixmaps/qspinbox/arrow_down.png 10x10 active pixmaps/qspinbox/arrow_down_over.png selected pixmaps/qspinbox/arrow_down_pressed.png disabled pixmaps/qspinbox/arrow_down_disabled.png)
vek_picture(look/arrow_left.svg pixmaps/qtabwidget/arrow_left.png 12x12 active pixmaps/qtabwidget/arrow_left_over.png disabled pixmaps/qtabwidget/arrow_left_disabled.png)
vek_picture(look/arrow_right.svg pixmaps/qtabwidget/arrow_right.png 12x12 active pixmaps/qtabwidget/arrow_right_over.png disabled pixmaps/qtabwidget/arrow_right_disabled.png)
vek_picture(look/checkbox_unchecked.svg pixmaps/qcheckbox/checkbox_unchecked.png 16x16 hover pixmaps/qcheckbox/checkbox_unchecked_hover.png active pixmaps/qcheckbox/checkbox_unchecked_pressed.png disabled pixmaps/qcheckbox/checkbox_unchecked_disabled.png)
vek_picture(look/checkbox_checked.svg pixmaps/qcheckbox/checkbox_checked.png 16x16 hover pixmaps/qcheckbox/checkbox_checked_hover.png active pixmaps/qcheckbox/checkbox_checked_pressed.png disabled pixmaps/qcheckbox/checkbox_checked_disabled.png)
vek_picture(look/checkbox_indeterminate.svg pixmaps/qcheckbox/checkbox_indeterminate.png 16x16 disabled pixmaps/qcheckbox/checkbox_indeterminate_disabled.png)
vek_picture(look/radio_unchecked.svg pixmaps/qradiobutton/radio_unchecked.png 16x16 hover pixmaps/qradiobutton/radio_unchecked_hover.png active pixmaps/qradiobutton/radio_unchecked_pressed.png disabled pixmaps/qradiobutton/radio_unchecked_disabled.png)
vek_picture(look/radio_checked.svg pixmaps/qradiobutton/radio_checked.png 16x16 hover pixmaps/qradiobutton/radio_checked_hover.png active pixmaps/qradiobutton/radio_checked_pressed.png disabled pixmaps/qradiobutton/radio_checked_disabled.png)
vek_picture(look/groupbox_frame.svg pixmaps/qgroupbox/qgroupbox_frame.png 24x24 disabled pixmaps/qgroupbox/qgroupbox_frame_disabled.png)
vek_picture(look/groupbox_background.svg pixmaps/qgroupbox/qgroupbox_background.png 8x28)
vek_picture(look/groupbox_frame_light.svg pixmaps/qgroupbox_with_framelight/qgroupbox_frame.png 24x24 disabled pixmaps/qgroupbox_with_framelight/qgroupbox_frame_disabled.png)
vek_picture(look/groupbox_background.svg pixmaps/qgroupbox_with_framelight/qgroupbox_background.png 8x28)
vek_picture(look/listitem.svg pixmaps/qlistview/qlistview_item.png 16x20)
vek_picture(look/listitem_hover.svg pixmaps/qlistview/qlistview_item_hover.png 16x20)
vek_picture(look/listitem_selected.svg pixmaps/qlistview/qlistview_item_selected.png 16x20)
vek_picture(look/menubar_selected.svg pixmaps/qmenubar/qmenubar_item_selected.png 16x16)
vek_picture(look/menubar_pressed.svg pixmaps/qmenubar/qmenubar_item_pressed.png 16x16)
vek_picture(look/tab.svg pixmaps/qtabwidget/qtab_normal.png 32x32 disabled pixmaps/qtabwidget/qtab_disabled.png)
vek_picture(look/tab_hover.svg pixmaps/qtabwidget/qtab_hover.png 32x32)
vek_picture(look/tab_selected.svg pixmaps/qtabwidget/qtab_selected.png 32x32)
vek_picture(look/tab_pane.svg pixmaps/qtabwidget/qtabwidget_pane.png 32x32)
vek_picture(look/switch_normal.svg pixmaps/switchers/button_normal.png 60x24 hover pixmaps/switchers/button_normal_hover.png disabled pixmaps/switchers/button_normal_disabled.png)
vek_picture(look/switch_green.svg pixmaps/switchers/button_green.png 60x24 hover pixmaps/switchers/button_green_hover.png)
vek_picture(look/switch_orange.svg pixmaps/switchers/button_orange.png 60x24 hover pixmaps/switchers/button_orange_hover.png)
vek_picture(look/switch_red.svg pixmaps/switchers/button_red.png 60x24 hover pixmaps/switchers/button_red_hover.png)
vek_picture(tabs/connection.svg pixmaps/tabs/icon_tab_connection.png 24x24 selected pixmaps/tabs/icon_tab_connection_selected.png)
vek_picture(tabs/stream_1.svg pixmaps/tabs/icon_tab_stream_1.png 24x24 selected pixmaps/tabs/icon_tab_stream_1_selected.png)
vek_picture(tabs/stream_2.svg pixmaps/tabs/icon_tab_stream_2.png 24x24 selected pixmaps/tabs/icon_tab_stream_2_selected.png)
vek_picture(triggers/increasing.svg pixmaps/triggers/icon_trigger_increasing_signal.png 32x32 selected pixmaps/triggers/icon_trigger_increasing_signal_selected.png)
vek_picture(triggers/decreasing.svg pixmaps/triggers/icon_trigger_decreasing_signal.png 32x32 selected pixmaps/triggers/icon_trigger_decreasing_signal_selected.png)
vek_picture(triggers/high.svg pixmaps/triggers/icon_trigger_high_signal.png 32x32 selected pixmaps/triggers/icon_trigger_high_signal_selected.png)
vek_picture(triggers/low.svg pixmaps/triggers/icon_trigger_low_signal.png 32x32 selected pixmaps/triggers/icon_trigger_low_signal_selected.png)
vek_picture(multiviewer/full_view.svg pixmaps/multiviewer/icon_multiviewer_full_view.png 32x32 selected pixmaps/multiviewer/icon_multiviewer_full_view_selected.png)
vek_picture(multiviewer/quad_view.svg pixmaps/multiviewer/icon_multiviewer_quad_view.png 32x32 selected pixmaps/multiviewer/icon_multiviewer_quad_view_selected.png)
vek_picture(multiviewer/refresh.svg pixmaps/multiviewer/icon_multiviewer_refresh.png 32x32)
vek_picture(animations/once.svg pixmaps/animations/icon_animation_mode_once.png 32x32 active pixmaps/animations/icon_animation_mode_once_active.png)
vek_picture(animations/loop.svg pixmaps/animations/icon_animation_mode_loop.png 32x32 active pixmaps/animations/icon_animation_mode_loop_active.png)
vek_picture(animations/pingpong.svg pixmaps/animations/icon_animation_mode_pingpong.png 32x32 active pixmaps/animations/icon_animation_mode_pingpong_active.png)
vek_picture(buttons/play.svg pixmaps/buttons/icon_play.png 24x24)
vek_picture(buttons/pause.svg pixmaps/buttons/icon_pause.png 24x24)
vek_picture(buttons/stop.svg pixmaps/buttons/icon_stop.png 24x24)
vek_picture(areas/area_a.svg pixmaps/areas/icon_area_index_a.png 24x24 active pixmaps/areas/icon_area_index_a_active.png)
vek_picture(frames/frame_a.svg pixmaps/frames/icon_frame_a.png 106x60 active pixmaps/frames/icon_frame_a_active.png)
vek_picture(rects/index_a.svg pixmaps/rects/icon_a_index_dark.png 22x22 active pixmaps/rects/icon_a_index_active.png)
vek_picture(areas/area_b.svg pixmaps/areas/icon_area_index_b.png 24x24 active pixmaps/areas/icon_area_index_b_active.png)
vek_picture(frames/frame_b.svg pixmaps/frames/icon_frame_b.png 106x60 active pixmaps/frames/icon_frame_b_active.png)
vek_picture(rects/index_b.svg pixmaps/rects/icon_b_index_dark.png 22x22 active pixmaps/rects/icon_b_index_active.png)
vek_picture(areas/area_c.svg pixmaps/areas/icon_area_index_c.png 24x24 active pixmaps/areas/icon_area_index_c_active.png)
vek_picture(frames/frame_c.svg pixmaps/frames/icon_frame_c.png 106x60 active pixmaps/frames/icon_frame_c_active.png)
vek_picture(rects/index_c.svg pixmaps/rects/icon_c_index_dark.png 22x22 active pixmaps/rects/icon_c_index_active.png)
vek_picture(areas/area_d.svg pixmaps/areas/icon_area_index_d.png 24x24 active pixmaps/areas/icon_area_index_d_active.png)
vek_picture(frames/frame_d.svg pixmaps/frames/icon_frame_d.png 106x60 active pixmaps/frames/icon_frame_d_active.png)
vek_picture(rects/index_d.svg pixmaps/rects/icon_d_index_dark.png 22x22 active pixmaps/rects/icon_d_index_active.png)
vek_picture(areas/area_e.svg pixmaps/areas/icon_area_index_e.png 24x24 active pixmaps/areas/icon_area_index_e_active.png)
vek_picture(frames/frame_e.svg pixmaps/frames/icon_frame_e.png 106x60 active pixmaps/frames/icon_frame_e_active.png)
vek_picture(rects/index_e.svg pixmaps/rects/icon_e_index_dark.png 22x22 active pixmaps/rects/icon_e_index_active.png)
vek_picture(areas/area_f.svg pixmaps/areas/icon_area_index_f.png 24x24 active pixmaps/areas/icon_area_index_f_active.png)
vek_picture(frames/frame_f.svg pixmaps/frames/icon_frame_f.png 106x60 active pixmaps/frames/icon_frame_f_active.png)
vek_picture(rects/index_f.svg pixmaps/rects/icon_f_index_dark.png 22x22 active pixmaps/rects/icon_f_index_active.png)
vek_picture(areas/area_g.svg pixmaps/areas/icon_area_index_g.png 24x24 active pixmaps/areas/icon_area_index_g_active.png)
vek_picture(frames/frame_g.svg pixmaps/frames/icon_frame_g.png 106x60 active pixmaps/frames/icon_frame_g_active.png)
vek_picture(rects/index_g.svg pixmaps/rects/icon_g_index_dark.png 22x22 active pixmaps/rects/icon_g_index_active.png)
vek_picture(areas/area_h.svg pixmaps/areas/icon_area_index_h.png 24x24 active pixmaps/areas/icon_area_index_h_active.png)
vek_picture(frames/frame_h.svg pixmaps/frames/icon_frame_h.png 106x60 active pixmaps/frames/icon_frame_h_active.png)
vek_picture(rects/index_h.svg pixmaps/rects/icon_h_index_dark.png 22x22 active pixmaps/rects/icon_h_index_active.png)
vek_picture(rects/to.svg pixmaps/rects/icon_to.png 22x22 active pixmaps/rects/icon_to_active.png)
vek_picture(mouse/tl.svg pixmaps/mouse/mouse_tl_normal.png 16x16 active pixmaps/mouse/mouse_tl_active.png)
vek_picture(mouse/tr.svg pixmaps/mouse/mouse_tr_normal.png 16x16 active pixmaps/mouse/mouse_tr_active.png)
vek_picture(mouse/br.svg pixmaps/mouse/mouse_br_normal.png 16x16 active pixmaps/mouse/mouse_br_active.png)
vek_picture(mouse/bl.svg pixmaps/mouse/mouse_bl_normal.png 16x16 active pixmaps/mouse/mouse_bl_active.png)
vek_picture(mouse/t.svg pixmaps/mouse/mouse_t_normal.png 16x16 active pixmaps/mouse/mouse_t_active.png)
vek_picture(mouse/b.svg pixmaps/mouse/mouse_b_normal.png 16x16 active pixmaps/mouse/mouse_b_active.png)
vek_picture(mouse/l.svg pixmaps/mouse/mouse_l_normal.png 16x16 active pixmaps/mouse/mouse_l_active.png)
vek_picture(mouse/r.svg pixmaps/mouse/mouse_r_normal.png 16x16 active pixmaps/mouse/mouse_r_active.png)
vek_picture(mouse/move.svg pixmaps/mouse/mouse_move_normal.png 16x16 active pixmaps/mouse/mouse_move_active.png)
vek_picture(labels/horizontal_position.svg pixmaps/labels/icon_horizontal_position.png 16x16)
vek_picture(labels/vertical_position.svg pixmaps/labels/icon_vertical_position.png 16x16)
vek_picture(labels/width.svg pixmaps/labels/icon_width.png 16x16)
vek_picture(labels/height.svg pixmaps/labels/icon_height.png 16x16)
vek_picture(statusbar/connected.svg pixmaps/statusbar/icon_connection_status_connected.png 16x16)
vek_picture(statusbar/disconnected.svg pixmaps/statusbar/icon_connection_status_disconnected.png 16x16)
vek_picture(about/side_graph.svg pixmaps/about/about_screen_side_graph.png 112x400)
vek_picture(about/app_name.svg pixmaps/about/about_screen_app_name.png 320x64)
vek_picture(help/code.svg pixmaps/help/Help_QR_code.png 180x180)
vek_picture(temp/virtual_key.svg pixmaps/temp/virtual_key.png 960x540)
vek_picture(connections/panel_main.svg pixmaps/connections/image_connection_panel_main.png 1100x350)
vek_picture(connections/panel_main_nodp.svg pixmaps/connections/image_connection_panel_main_nodp.png 1100x350)
vek_picture(connections/inputs_1_track_1_4SDI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_4SDI.png 440x350)
vek_picture(connections/inputs_1_track_1_2_4SDI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_2_4SDI.png 440x350)
vek_picture(connections/inputs_1_track_1_1SDI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_1SDI.png 440x350)
vek_picture(connections/inputs_1_track_1_2_1SDI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_2_1SDI.png 440x350)
vek_picture(connections/inputs_1_track_1_HDMI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_HDMI.png 440x350)
vek_picture(connections/inputs_1_track_1_2_HDMI.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_2_HDMI.png 440x350)
vek_picture(connections/inputs_1_track_1_DP.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_DP.png 440x350)
vek_picture(connections/inputs_1_track_1_2_DP.svg pixmaps/connections/image_connection_panel_inputs_1_track_1_2_DP.png 440x350)
vek_picture(connections/inputs_2_track_2_4SDI.svg pixmaps/connections/image_connection_panel_inputs_2_track_2_4SDI.png 660x350)
vek_picture(connections/inputs_2_track_1_2_4SDI.svg pixmaps/connections/image_connection_panel_inputs_2_track_1_2_4SDI.png 660x350)
vek_picture(connections/inputs_2_track_2_1SDI.svg pixmaps/connections/image_connection_panel_inputs_2_track_2_1SDI.png 660x350)
vek_picture(connections/inputs_2_track_1_2_1SDI.svg pixmaps/connections/image_connection_panel_inputs_2_track_1_2_1SDI.png 660x350)
vek_picture(connections/inputs_2_track_2_HDMI.svg pixmaps/connections/image_connection_panel_inputs_2_track_2_HDMI.png 660x350)
vek_picture(connections/inputs_2_track_1_2_HDMI.svg pixmaps/connections/image_connection_panel_inputs_2_track_1_2_HDMI.png 660x350)
vek_picture(connections/outputs_track_1_2.svg pixmaps/connections/image_connection_panel_outputs_track_1_2.png 370x353)
vek_picture(connections/outputs_track_1_2_D.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_D.png 370x353)
vek_picture(connections/outputs_track_1_2_H.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_H.png 370x353)
vek_picture(connections/outputs_track_1_2_D_H.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_D_H.png 370x353)
vek_picture(connections/outputs_track_1_2_swapped.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_swapped.png 370x353)
vek_picture(connections/outputs_track_1_2_H_swapped.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_H_swapped.png 370x353)
vek_picture(connections/outputs_track_1_2_D_swapped.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_D_swapped.png 370x353)
vek_picture(connections/outputs_track_1_2_D_H_swapped.svg pixmaps/connections/image_connection_panel_outputs_track_1_2_D_H_swapped.png 370x353)
vek_picture(connections/genlock_enabled.svg pixmaps/connections/image_connection_panel_genlock_enabled.png 94x350)
vek_picture(connections/genlock_disabled.svg pixmaps/connections/image_connection_panel_genlock_disabled.png 94x350)

# The standard icons of message boxes, file dialogs and dialog buttons,
# which the application style takes from here (two sizes each).
set(VEK_STANDARD_ICONS information question warning critical save folder folder_open folder_new
    file trash ok cancel help reload drive computer up back forward down view_list view_details view_info)
function(vek_standard_icons)
    foreach(name ${VEK_STANDARD_ICONS})
        vek_picture(standard/${name}.svg pixmaps/standard/${name}.png 64x64)
        vek_picture(standard/${name}.svg pixmaps/standard/${name}_16.png 16x16)
    endforeach()
    set(picture_outputs ${picture_outputs} PARENT_SCOPE)
endfunction()
vek_standard_icons()

# Compiles the pictures rendered since the last call into one resource
# named <name> (qt5_add_resources would list the files before they are
# rendered, so rcc runs once they exist); the generated source goes to the
# variable named by out_source.
function(vek_picture_resource name out_source)
    set(qrc_entries)
    foreach(output ${picture_outputs})
        file(RELATIVE_PATH alias ${VEK_PICTURE_OUTPUT} ${output})
        string(APPEND qrc_entries "    <file alias=\"${alias}\">${output}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${VEK_PICTURE_OUTPUT}/${name}.qrc CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
<qresource prefix=\"/\">
${qrc_entries}</qresource>
</RCC>
")
    set(rcc_output ${VEK_PICTURE_OUTPUT}/qrc_${name}.cpp)
    add_custom_command(OUTPUT ${rcc_output}
        COMMAND Qt5::rcc --name ${name} -o ${rcc_output} ${VEK_PICTURE_OUTPUT}/${name}.qrc
        DEPENDS ${picture_outputs} ${VEK_PICTURE_OUTPUT}/${name}.qrc
        VERBATIM)
    set(${out_source} ${rcc_output} PARENT_SCOPE)
endfunction()

vek_picture_resource(tarn40_pictures VEK_PICTURE_SOURCES)

# Pictures of the device manager, in a resource of their own, rendered into
# a folder of their own: some share a path with the configuration
# application's pictures.
set(picture_outputs)
set(VEK_PICTURE_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures_wnlink)
vek_picture(networks/cable_network.svg     pixmaps/networks/icon_cable_network.png    41x41
            selected pixmaps/networks/icon_cable_network_selected.png)
vek_picture(networks/wifi_network.svg      pixmaps/networks/icon_wifi_network.png     41x41
            selected pixmaps/networks/icon_wifi_network_selected.png)
# Presets, titles, buttons, the unknown-device picture and the start-up
# pictures of the device manager.
vek_picture(presets/preset_1.svg pixmaps/presets/icon_preset_1.png 32x32 selected pixmaps/presets/icon_preset_1_selected.png)
vek_picture(presets/preset_2.svg pixmaps/presets/icon_preset_2.png 32x32 selected pixmaps/presets/icon_preset_2_selected.png)
vek_picture(presets/preset_3.svg pixmaps/presets/icon_preset_3.png 32x32 selected pixmaps/presets/icon_preset_3_selected.png)
vek_picture(presets/preset_4.svg pixmaps/presets/icon_preset_4.png 32x32 selected pixmaps/presets/icon_preset_4_selected.png)
vek_picture(titles/networks.svg pixmaps/titles/icon_title_networks.png 24x24)
vek_picture(titles/devices.svg pixmaps/titles/icon_title_devices.png 24x24)
vek_picture(titles/device_details.svg pixmaps/titles/icon_title_device_details.png 24x24)
vek_picture(titles/preset_settings.svg pixmaps/titles/icon_title_preset_settings.png 24x24)
vek_picture(buttons/documentation.svg pixmaps/buttons/button_documentation.png 24x24)
vek_picture(buttons/refresh.svg pixmaps/buttons/button_refresh.png 24x24)
vek_picture(buttons/update.svg pixmaps/buttons/button_update.png 24x24)
vek_picture(buttons/connect.svg pixmaps/buttons/icon_connect.png 32x32 hover pixmaps/buttons/icon_connect_hover.png)
vek_picture(buttons/disconnect.svg pixmaps/buttons/icon_disconnect.png 32x32 hover pixmaps/buttons/icon_disconnect_hover.png)
vek_picture(devices/unknown.svg pixmaps/devices/unknown.png 300x180)
vek_picture(splashicons/link_icon.svg pixmaps/splashicons/wn_link_app_icon.png 256x256)
vek_picture(splashicons/link_splash.svg pixmaps/splashicons/wn_link_splash_screen.png 640x360)
# The device manager's style-sheet pictures: the look's drawings again, in
# its own resource, and the title bar and device list of its panels.
vek_picture(look/button.svg pixmaps/qpushbutton/qpushbutton_background.png 32x32 disabled pixmaps/qpushbutton/qpushbutton_background_disabled.png)
vek_picture(look/button_over.svg pixmaps/qpushbutton/qpushbutton_background_over.png 32x32)
vek_picture(look/button_focus.svg pixmaps/qpushbutton/qpushbutton_background_focus.png 32x32)
vek_picture(look/button_pressed.svg pixmaps/qpushbutton/qpushbutton_background_pressed.png 32x32)
vek_picture(look/button_checked.svg pixmaps/qpushbutton/qpushbutton_background_checked.png 32x32
            hover pixmaps/qpushbutton/qpushbutton_background_checked_over.png)
vek_picture(look/button_checked_focus.svg pixmaps/qpushbutton/qpushbutton_background_checked_focus.png 32x32)
vek_picture(look/button.svg pixmaps/qtoolbutton/qtoolbutton_background.png 32x32 disabled pixmaps/qtoolbutton/qtoolbutton_background_disabled.png)
vek_picture(look/button_over.svg pixmaps/qtoolbutton/qtoolbutton_background_over.png 32x32)
vek_picture(look/button_pressed.svg pixmaps/qtoolbutton/qtoolbutton_background_pressed.png 32x32)
vek_picture(look/button_checked.svg pixmaps/qtoolbutton/qtoolbutton_background_checked.png 32x32
            hover pixmaps/qtoolbutton/qtoolbutton_background_checked_over.png)
vek_picture(look/button_checked_focus.svg pixmaps/qtoolbutton/qtoolbutton_background_checked_focus.png 32x32)
vek_picture(look/combo.svg pixmaps/qcombobox/qcombobox_background.png 32x32 disabled pixmaps/qcombobox/qcombobox_background_disabled.png)
vek_picture(look/combo_over.svg pixmaps/qcombobox/qcombobox_background_over.png 32x32)
vek_picture(look/combo_open.svg pixmaps/qcombobox/qcombobox_background_open.png 32x32)
vek_picture(look/arrow_down.svg pixmaps/qcombobox/arrow_down.png 9x6 active pixmaps/qcombobox/arrow_down_over.png disabled pixmaps/qcombobox/arrow_down_disabled.png)
vek_picture(look/checkbox_unchecked.svg pixmaps/qcheckbox/checkbox_unchecked.png 16x16 hover pixmaps/qcheckbox/checkbox_unchecked_hover.png disabled pixmaps/qcheckbox/checkbox_unchecked_disabled.png)
vek_picture(look/checkbox_checked.svg pixmaps/qcheckbox/checkbox_checked.png 16x16 hover pixmaps/qcheckbox/checkbox_checked_hover.png disabled pixmaps/qcheckbox/checkbox_checked_disabled.png)
vek_picture(look/groupbox_frame.svg pixmaps/qgroupbox/qgroupbox_frame.png 24x24 disabled pixmaps/qgroupbox/qgroupbox_frame_disabled.png)
vek_picture(look/groupbox_background.svg pixmaps/qgroupbox/qgroupbox_background.png 8x28)
vek_picture(look/listitem.svg pixmaps/qlistview/qlistview_item.png 16x20)
vek_picture(look/listitem_hover.svg pixmaps/qlistview/qlistview_item_hover.png 16x20)
vek_picture(look/listitem_selected.svg pixmaps/qlistview/qlistview_item_selected.png 16x20)
vek_picture(look/menubar_selected.svg pixmaps/qmenubar/qmenubar_item_selected.png 16x16)
vek_picture(look/menubar_pressed.svg pixmaps/qmenubar/qmenubar_item_pressed.png 16x16)
vek_picture(look/title_bar.svg pixmaps/frame_title/frame_title_background.png 32x32)
vek_picture(look/devicelist_item.svg pixmaps/frame_devicelist/devicelist_background.png 32x32)
vek_picture(look/devicelist_item_hover.svg pixmaps/frame_devicelist/devicelist_background_hover.png 32x32)
vek_picture(look/devicelist_item_selected.svg pixmaps/frame_devicelist/devicelist_background_selected.png 32x32)
vek_picture(look/devicelist_item_selected_hover.svg pixmaps/frame_devicelist/devicelist_background_selected_hover.png 32x32)
# The main window's Help menu and about dialog.
vek_picture(help/code.svg pixmaps/help/Help_QR_code.png 180x180)
# As tall as the about dialog, whose left edge it fills.
vek_picture(about/side_graph.svg pixmaps/about/about_screen_side_graph.png 160x540)
vek_picture(about/link_name.svg pixmaps/about/about_screen_app_name.png 320x64)
vek_standard_icons()
vek_picture_resource(wnlink_pictures VEK_WNLINK_PICTURE_SOURCES)
set(VEK_PICTURE_OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/pictures)

# The device plug-in's one picture, in the plug-in's own resource.
set(picture_outputs)
vek_picture(devices/tarn40.svg             pixmaps/devices/image_tarn40.png           500x300)
vek_picture_resource(plugin_tarn40_pictures VEK_PLUGIN_TARN40_PICTURE_SOURCES)
