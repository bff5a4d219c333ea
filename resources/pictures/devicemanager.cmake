# Pictures of the device manager (WnLink) and of the device plug-in, drawn
# and rendered like the configuration application's (see pictures.cmake,
# which must be included first: it defines vek_picture). Each program gets
# its own resource file: the plug-in carries only the device picture.

# Compiles the pictures rendered since the last call into one resource
# source, named after the program; the source file lands in out_var.
function(vek_picture_resource name out_var)
    set(entries)
    foreach(output ${picture_outputs})
        file(RELATIVE_PATH alias ${VEK_PICTURE_OUTPUT} ${output})
        string(APPEND entries "    <file alias=\"${alias}\">${output}</file>\n")
    endforeach()
    file(CONFIGURE OUTPUT ${VEK_PICTURE_OUTPUT}/${name}_pictures.qrc CONTENT
"<!DOCTYPE RCC>
<RCC version=\"1.0\">
<qresource prefix=\"/\">
${entries}</qresource>
</RCC>
")
    set(cpp ${VEK_PICTURE_OUTPUT}/qrc_${name}_pictures.cpp)
    add_custom_command(OUTPUT ${cpp}
        COMMAND Qt5::rcc --name ${name}_pictures -o ${cpp} ${VEK_PICTURE_OUTPUT}/${name}_pictures.qrc
        DEPENDS ${picture_outputs} ${VEK_PICTURE_OUTPUT}/${name}_pictures.qrc
        VERBATIM)
    set(${out_var} ${cpp} PARENT_SCOPE)
endfunction()

set(picture_outputs)
vek_picture(networks/cable.svg pixmaps/networks/icon_cable_network.png 24x24 selected pixmaps/networks/icon_cable_network_selected.png)
vek_picture(networks/wifi.svg pixmaps/networks/icon_wifi_network.png 24x24 selected pixmaps/networks/icon_wifi_network_selected.png)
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
vek_picture_resource(wnlink VEK_PICTURE_SOURCES_WNLINK)

set(picture_outputs)
vek_picture(devices/tarn40.svg pixmaps/devices/image_tarn40.png 300x180)
vek_picture_resource(plugin VEK_PICTURE_SOURCES_PLUGIN)
