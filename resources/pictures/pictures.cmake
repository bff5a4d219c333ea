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

# Pictures of the device manager, in a resource of their own.
set(picture_outputs)
vek_picture(networks/cable_network.svg     pixmaps/networks/icon_cable_network.png    20x20
            selected pixmaps/networks/icon_cable_network_selected.png)
vek_picture(networks/wifi_network.svg      pixmaps/networks/icon_wifi_network.png     20x20
            selected pixmaps/networks/icon_wifi_network_selected.png)
vek_picture_resource(wnlink_pictures VEK_WNLINK_PICTURE_SOURCES)

# The device plug-in's one picture, in the plug-in's own resource.
set(picture_outputs)
vek_picture(devices/tarn40.svg             pixmaps/devices/image_tarn40.png           500x300)
vek_picture_resource(plugin_tarn40_pictures VEK_PLUGIN_TARN40_PICTURE_SOURCES)
