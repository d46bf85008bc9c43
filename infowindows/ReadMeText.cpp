#include "infowindows/InfoTexts.h"

#include "orbivox_config.h"

namespace infotexts {

// The read-me: a title block, an epigraph and twelve sections, each heading
// on a line of its own followed by one empty line. It ends with a line break.
QString readMeText()
{
    return detail::withCarriageReturns(
        R"TXT(Tamsora's
Orbivox™ )TXT" ORBIVOX_VERSION R"TXT(
for Linux
Copyright © 2005-2026 Tamsora. All rights reserved.

The sky asks nothing of us but a moment of attention,
  and for that moment it gives us every world there is.

                                                  - the Orbivox team, 2026


System Requirements

Orbivox )TXT" ORBIVOX_VERSION R"TXT( runs on Linux. It was built and tested on Debian 12 ("bookworm") with Qt 6.4, and it should run on any current Linux distribution that offers Qt 6.4 or later, on an X11 or Wayland desktop.
Building Orbivox from its source needs a C++20 compiler, CMake 3.25 or later, Ninja and the Qt 6 development files (on Debian, the package qt6-base-dev).
Orbivox needs only a few megabytes of disk space and very little memory.
A screen of at least 1024 x 768 pixels is recommended, so that the explanation windows fit beside the main window.
No internet connection is needed. The two web commands of the Help menu open your web browser, and only they need a connection.

Earlier versions of Orbivox, from 1.0 to 2.0.1, were made for other desktop systems of their day. They are no longer offered or supported.
Orbivox 1.0 to 1.5 came in English only.
Orbivox 2.0 and 2.0.1 came in English and also accepted the French and Catalan names of the worlds and units.


Freeware

Orbivox costs nothing. Its source is made available so that you can build it for your own system, but Orbivox is neither in the public domain nor open-source software: Tamsora keeps the copyright and all other rights to the program, its texts and its pictures.

You may not put Orbivox on a magazine disc, a disc collection or a download collection that is sold, without first asking Tamsora for permission in writing.

We would love to hear from you. If Orbivox helps you teach, learn or simply wonder, please drop us a line through the contact page given at the end of this read-me. Your notes tell us that the work is worth doing, and many of the changes in the version history began as a suggestion from someone who uses Orbivox.


Setup

Orbivox comes as a source archive. Unpack it with your file manager or with the tar command. The unpacked folder holds the source code of the program, its pictures and a README file with the same build commands.

To build Orbivox, open a terminal in the unpacked folder and run these two commands:
    cmake -S . -B build -G Ninja
    cmake --build build --target orbivox
The finished program is build/bin/orbivox, with its pictures in build/Resources, and you can start it from there.
If the tools or the Qt development files are missing, the script that comes with the source installs them on Debian:
    scripts/install-deps

To install Orbivox for every user of the computer, run:
    sudo cmake --install build --prefix /usr/local --strip
This puts the program and its pictures under /usr/local/lib/orbivox, with a link named /usr/local/bin/orbivox, a desktop entry and an icon, so that Orbivox appears in the Education section of your desktop's application menu. To install it somewhere else, give another folder after --prefix; everything then goes under that folder in the same way.
To remove an installed Orbivox, delete the files listed in build/install_manifest.txt, which CMake writes during the installation, then the folder /usr/local/lib/orbivox. On Debian you can instead make a package in a build folder configured with -DORBIVOX_BUILD_TESTS=OFF, by running cpack -G DEB there, and install it with sudo apt install ./orbivox_*.deb; apt then removes it as well.

Orbivox keeps three small settings (the page you used last, the number of launches and the version) in the file com.tamsora.orbivox.preferences in your configuration folder, normally ~/.config. Nothing else is written to your disk, and Orbivox never connects to the internet on its own. If you start Orbivox while it is already running, the running Orbivox comes to the front instead.



Instructions

Orbivox has one main window with four pages, "Weight Conversions", "Size Comparisons", "Year Conversions" and "Travel Times". Click a tab to change pages, or use the first four commands of the File menu (Ctrl+1 to Ctrl+4). Orbivox opens on the page you used last. Every answer is worked out again the moment you change something; there is no button to press.

Weight Conversions: read the page as a sentence. Type a weight into the field after "If something weighs" and choose its unit in the pop-up menu beside it, then choose a world in the pop-up menu of the next line. The picture and a short description of that world appear in the middle of the page. The answer stands on the "Answer:" line, in the unit that you choose from the pop-up menu beside it, followed by the name of the world. The "Weight and Mass…" button explains what this weight really means.
The ten units are kilograms, grams, milligrams, pounds, newtons, stones, slugs, troy ounces, metric tons and metric carats. You can pick any unit for the question and any other for the answer.

Size Comparisons: drag any of the small icons at the top of the page onto one of the three large boxes below them. Each box then shows its world, named with its radius, and the three boxes always show their worlds at their true relative sizes. Put the Sun in one box and the Earth in another, and the Earth shrinks to a dot. When you come back to this page, the three boxes start again with the Earth.

Year Conversions: type a number of Earth years and choose a planet or dwarf planet in the pop-up menu. Orbivox shows how many years of that world they make, beside the world's picture and its data sheet. Only planets and dwarf planets are offered, no moons; the "The Lengths of Years…" button tells you why, and the "Property Glossary…" button explains every line of the data sheet.
The data sheet gives the world's radius, density, albedo, year, day, average distance from the Sun and the main gases of its atmosphere.

Travel Times: choose a destination and a traveller, from a person walking to a hundred times the speed of light. Orbivox shows the distance from the Earth to the destination in the unit of your choice, and how long the journey would take at the traveller's speed, in hours, days, years, decades or centuries. The distance to a planet is the difference between its average distance from the Sun (its semi-major axis) and that of the Earth. Real journeys follow curved paths between moving worlds and take longer, so the times are only an approximation.

Clicking a picture on the weight, year or travel page opens the image credits, which tell where each picture comes from.

The explanation windows ("Weight and Mass…", "The Lengths of Years…" and "Property Glossary…") open beside the main window when your screen has room for them. You can leave them open while you work, resize them, and close them with Ctrl+W or their close button. Each window opens only once: asking for it again brings the open one to the front.

The Help menu holds four commands:
"Orbivox Help" opens this read-me.
"Visit Tamsora' Website…" opens our website in your web browser.
"Check For Updates…" opens our downloads page, where you can see whether a newer version of Orbivox is available.
"About Orbivox…" shows the version of Orbivox and its credits.

The File menu switches between the four pages, closes the front window (Close Window, Ctrl+W) and quits Orbivox (Quit, Ctrl+Q). If you close the last window, Orbivox quits as well. The Edit menu offers the usual commands for the number fields, such as Copy, Paste and Select All.



Random Comments On The Moon Selections and Dwarf Planets

The solar system has hundreds of known moons, far too many for one small program. Orbivox includes every moon with a radius of more than 500 kilometers, large enough to have pulled itself into a round shape. We added three smaller ones because they are too good to leave out: Mimas, with its one enormous crater; Enceladus, whose icy fountains spray water into space; and Miranda, with its jumbled patchwork of cliffs and grooves.

For a long time nobody knew what Pluto and Charon really looked like. The New Horizons flyby of 2015 changed that, and the pictures of Pluto and Charon in Orbivox are rendered from the observations it published. Haumea, Makemake and Eris have never been visited by a spacecraft, so their pictures are conceptual: they are painted from what telescopes have found out about their sizes, shapes, colours and moons.

Orbivox includes the five dwarf planets recognized today: Ceres, in the asteroid belt between Mars and Jupiter, and Pluto, Haumea, Makemake and Eris, far beyond Neptune. Astronomers know of many more bodies out there that may turn out to be dwarf planets as well, and the list will surely grow.
When it does, we will try to add the newcomers to Orbivox.

On the weight page, Pluto, Haumea, Makemake and Eris are shown together with their moons, because the moons are part of the story: it was by watching them that astronomers could weigh these distant worlds. Charon, Pluto's largest moon, is so big compared with Pluto that the two are sometimes called a double world.

We like to sort the planets into three families: the terrestrial planets (Mercury, Venus, the Earth and Mars), made of rock and metal; the gas giants (Jupiter and Saturn), made mostly of hydrogen and helium; and the ice giants (Uranus and Neptune), rich in water, ammonia and methane. To us, the dwarf planets are simply small planets, worlds of their own that deserve a place beside the others. Size alone does not make a world interesting: some of the smallest bodies in Orbivox have given astronomers the biggest surprises, and there are surely more to come.



Other Tamsora Products

Tamsora makes other small programs for learning and discovery, for students, teachers and anyone who is curious. To see what is available today, visit our website at )TXT" ORBIVOX_SITE_ADDRESS R"TXT(. Our programs are small, friendly and made with care, and like Orbivox they aim to make big ideas easy to explore. None of them is needed to use Orbivox, and Orbivox works the same whether you have them or not.



Bug Reporting

If you find a bug, please tell us through the contact page at )TXT" ORBIVOX_SITE_ADDRESS R"TXT(/contact.html. Let us know which version of Orbivox and which Linux distribution you use, what you did, and what happened. Feedback, ideas and corrections to our figures are welcome too.
If the problem shows a message, please copy the message exactly.
If the problem happens only on one page, please tell us which.
You will find the version number in the About box, under the Help menu.


Known Issues

None at this time.


Version History

This list is not complete: it records the main changes of each version only.

2.0.2 - December 2026
- Orbivox now runs on Linux, built with Qt 6.
- Builds from source with CMake and installs with a desktop entry.
- All pictures are rendered anew by Orbivox itself.
- The descriptions of the worlds and the travellers are brought up to date.
- The explanation windows open beside the main window when the screen has room.

2.0.1 - February 2009
- Corrected the distances of a few destinations.
- Fixed a problem with the Weight Conversions page when the field was empty.
- The Size Comparisons page starts again with the Earth each time it is shown.

2.0 - October 2008
- Added the dwarf planets Ceres, Haumea, Makemake and Eris.
- Added the Travel Times page, with 17 travellers and 16 destinations.
- The about box now leads to the image credits.
- Accepts the French and Catalan names of the worlds and units.

1.6 - January 2008
- The picture on the weight page now opens the image credits.
- Added the Weight and Mass explanation.
- Orbivox now opens on the page you used last.

1.5 - June 2007
- Added Mimas, Enceladus and Miranda.
- Added the Property Glossary.
- Larger pictures on the Year Conversions page.

1.3 - February 2007
- Added the Lengths of Years explanation.
- Faster start-up.

1.2 - September 2006
- Added the Year Conversions page.
- New pictures of several moons.
- Pluto is now called a dwarf planet, as astronomers decided in August 2006.

1.1 - January 2006
- Added newtons, slugs, stones and metric carats to the weight units.
- The answer now updates while you type.
- Small corrections to the surface gravities.

1.0 - March 2005
- First release, with the Weight Conversions and Size Comparisons pages.



Copyright, Disclaimers, and Distribution

Orbivox is copyright © 2005-2026 Tamsora. All rights reserved.

Non-profit user groups and schools may pass on the Orbivox archive freely, as long as it is unaltered and complete and nothing is charged for it beyond the cost of the medium.

The French and Catalan names of worlds and units that Orbivox accepts were compiled by the Orbivox team.

*Commercial Redistribution*
Magazines, disc collections and download sites that charge for their content must ask Tamsora for permission before they include Orbivox. Please write to us through the contact page.

Larger NASA images of the planets and their moons can be found in NASA's Photojournal, at https://photojournal.jpl.nasa.gov, and on the other websites of NASA and its missions.

The use of NASA images does not imply NASA endorsement of this product, nor does it imply any relationship between NASA and Tamsora. NASA's guidelines for the use of its images are at )TXT" ORBIVOX_NASA_GUIDELINES_ADDRESS R"TXT(.


Software License Agreement

This agreement may be translated into other languages; if a translation differs from the English text, the English text governs.

By installing or using Orbivox you accept this agreement. If you do not accept it, do not install or use the software.

Tamsora may change the software and this agreement at any time, without notice. Tamsora is not obliged to provide updates, support or corrections for any version of Orbivox.

You may not sell Orbivox, rent it out, or pass on a changed copy of it as if it were the original.

Orbivox is provided "as is", without any warranty, express or implied, including any warranty of fitness for a particular purpose. In no event shall Tamsora be liable for any damage or loss that comes from using Orbivox or from being unable to use it.

Orbivox is made for learning and for fun. The figures it uses come from published sources, and we have checked them with care, but the solar system is still being explored and some values are known better today than others. Its values are rounded and simplified, and they must not be relied on for navigation, engineering, scientific or any other critical work.

The program code, the texts and the pictures of Orbivox belong to Tamsora, except for the public-domain surface maps from which three of the pictures are drawn. Those maps remain in the public domain, and nothing in this agreement limits what you may do with them.

Orbivox and Tamsora are trademarks of Tamsora. Linux is a registered trademark of its owner in the United States and other countries. Qt is a trademark of The Qt Company Ltd. All other trademarks belong to their respective owners.



Contacting Tamsora

We are always glad to hear how Orbivox is used in classrooms, clubs and homes, and what you would like to see in a future version. We read every message, although we cannot always answer each one in person.

Please write to us through our contact page:
)TXT" ORBIVOX_SITE_ADDRESS R"TXT(/contact.html
)TXT");
}

} // namespace infotexts
