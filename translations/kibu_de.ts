<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>Made with care for people who sit a lot.</source>
        <translation>Mit Liebe gemacht für alle, die viel sitzen.</translation>
    </message>
    <message>
        <source>Kibu waving</source>
        <extracomment>read by a screen reader: the mascot, Kibu, waving</extracomment>
        <translation>Kibu winkt</translation>
    </message>
    <message>
        <source>Visit website</source>
        <translation>Website besuchen</translation>
    </message>
    <message>
        <source>Share Kibu</source>
        <translation>Kibu teilen</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Could not open the website</source>
        <translation>Die Website ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Could not copy the link</source>
        <translation>Der Link ließ sich nicht kopieren</translation>
    </message>
    <message>
        <source>The toolkit of Kibu&apos;s windows, tray and files</source>
        <translation>Das Toolkit für Kibus Fenster, Infobereich und Dateien</translation>
    </message>
    <message>
        <source>Coroutines for Qt</source>
        <translation>Coroutinen für Qt</translation>
    </message>
    <message>
        <source>JSON for Modern C++</source>
        <translation>JSON für modernes C++</translation>
    </message>
    <message>
        <source>The checksum of the stats files</source>
        <translation>Die Prüfsumme der Statistikdateien</translation>
    </message>
    <message>
        <source>The typeface, under the SIL Open Font License</source>
        <translation>Die Schrift, unter der SIL Open Font License</translation>
    </message>
    <message>
        <source>Kibu is built with these libraries and fonts.</source>
        <translation>Kibu nutzt diese Bibliotheken und Schriften.</translation>
    </message>
    <message>
        <source>Kibu %1</source>
        <extracomment>%1 is the version text, e.g. &quot;Version 1.4.2 (17)&quot;</extracomment>
        <translation>Kibu %1</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Your story with Kibu starts with your first break.</source>
        <translation>Deine Geschichte mit Kibu beginnt mit deiner ersten Pause.</translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus, %2 of water.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;), %2 the water drunk (e.g. &quot;1.5 L&quot;). English: &quot;Together you have taken 1 break, %1 of focus, %2 of water.&quot; / &quot;... %n breaks, ...&quot;</extracomment>
        <translation>
            <numerusform>Mit Kibu hast du schon %n Pause gemacht, %1 fokussiert und %2 Wasser getrunken.</numerusform>
            <numerusform>Mit Kibu hast du schon %n Pausen gemacht, %1 fokussiert und %2 Wasser getrunken.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Together you have taken %n breaks, %1 of focus.</source>
        <extracomment>%n breaks taken in all, %1 the focus time (e.g. &quot;5h 20m&quot;). English: &quot;Together you have taken 1 break, %1 of focus.&quot; / &quot;... %n breaks, %1 of focus.&quot;</extracomment>
        <translation>
            <numerusform>Mit Kibu hast du schon %n Pause gemacht und %1 fokussiert.</numerusform>
            <numerusform>Mit Kibu hast du schon %n Pausen gemacht und %1 fokussiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>Kibu is a small desk companion that reminds you to stretch, rest your eyes and drink water. Everything stays on this computer: no accounts, no tracking.

Thank you for letting it look after you.</source>
        <translation>Kibu ist ein kleiner Schreibtisch-Begleiter, der dich ans Dehnen, an Augenpausen und ans Trinken erinnert. Alles bleibt auf diesem Computer: keine Konten, kein Tracking.

Danke, dass Kibu auf dich aufpassen darf.</translation>
    </message>
    <message>
        <source>Licence: %1</source>
        <extracomment>%1 names the licence(s), e.g. &quot;LGPL-3; GPL-2+&quot;</extracomment>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <extracomment>%1 is the version number (1.4.2)</extracomment>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Version %1 (%2)</source>
        <extracomment>%1 is the version number (1.4.2), %2 the build number (17)</extracomment>
        <translation>Version %1 (%2)</translation>
    </message>
</context>
<context>
    <name>Break</name>
    <message>
        <source>Kibu break</source>
        <extracomment>Title of the windows that cover the other screens during a break</extracomment>
        <translation>Kibu-Pause</translation>
    </message>
    <message numerus="yes">
        <source>%n exercises · %1</source>
        <extracomment>%n is the number of exercises done, %1 the break&apos;s length as minutes:seconds (5:00). English: &quot;%n exercises · %1&quot; for every count</extracomment>
        <translation>
            <numerusform>%n Übung · %1</numerusform>
            <numerusform>%n Übungen · %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day streak</source>
        <extracomment>Days in a row with a break taken. English: &quot;%n day streak&quot; for every count</extracomment>
        <translation>
            <numerusform>%n Tag in Folge</numerusform>
            <numerusform>%n Tage in Folge</numerusform>
        </translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Emergency skip used</source>
        <translation>Notfall-Überspringen genutzt</translation>
    </message>
    <message numerus="yes">
        <source>%n emergency skips left today</source>
        <extracomment>English: &quot;1 emergency skip left today&quot; / &quot;%n emergency skips left today&quot;</extracomment>
        <translation>
            <numerusform>Notfall-Überspringen: heute noch %n</numerusform>
            <numerusform>Notfall-Überspringen: heute noch %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Screen reader name of the break screen</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <translation>Gut gedehnt!</translation>
    </message>
    <message numerus="yes">
        <source>Emergency skip (%n left)</source>
        <extracomment>English: &quot;Emergency skip (%n left)&quot; for every count</extracomment>
        <translation>
            <numerusform>Notfall-Überspringen (noch %n)</numerusform>
            <numerusform>Notfall-Überspringen (noch %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Tap again to use an emergency skip</source>
        <translation>Nochmal tippen für Notfall-Überspringen</translation>
    </message>
    <message>
        <source>Skip locked</source>
        <translation>Überspringen gesperrt</translation>
    </message>
    <message>
        <source>Skip unlocks in %1</source>
        <extracomment>%1 is the time until skipping unlocks, as minutes:seconds (4:05)</extracomment>
        <translation>Überspringen in %1 möglich</translation>
    </message>
    <message>
        <source>%1 left</source>
        <extracomment>%1 is the break time left, as minutes:seconds (4:05)</extracomment>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Next up: %1</source>
        <extracomment>%1 is the name of the next exercise</extracomment>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Turn time %1</source>
        <extracomment>Screen reader name of the exercise&apos;s countdown; %1 is minutes:seconds (0:30)</extracomment>
        <translation>Übungszeit %1</translation>
    </message>
    <message>
        <source>Break time %1 left</source>
        <extracomment>Screen reader name of the break&apos;s countdown; %1 is minutes:seconds (4:05)</extracomment>
        <translation>Pause: noch %1</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Skip the rest</source>
        <extracomment>Ends the break now, leaving its remaining exercises</extracomment>
        <translation>Rest überspringen</translation>
    </message>
    <message>
        <source>No emergency skips left today</source>
        <translation>Heute kein Notfall-Überspringen mehr</translation>
    </message>
</context>
<context>
    <name>CatchUp</name>
    <message>
        <source>You missed a break</source>
        <translation>Du hast eine Pause verpasst</translation>
    </message>
    <message>
        <source>Stretch now</source>
        <translation>Jetzt dehnen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>We held it back while you were busy. Starting in %1.</source>
        <extracomment>&quot;It&quot; is the break held back during a call; %1 is minutes:seconds until it starts (0:30)</extracomment>
        <translation>Wir haben sie aufgehoben, solange du beschäftigt warst. Los geht’s in %1.</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>%1m</source>
        <extracomment>Focus time under an hour, short; %1 is the minutes (25m)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1h</source>
        <extracomment>Focus time in whole hours, short; %1 is the hours (2h)</extracomment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1h %2m</source>
        <extracomment>Focus time, short; %1 is the hours, %2 the minutes as two digits (1h 05m)</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 ml</source>
        <extracomment>An amount of water in millilitres; %1 is the number (1,250)</extracomment>
        <translation>%1 ml</translation>
    </message>
    <message>
        <source>%1 L</source>
        <extracomment>An amount of water in litres; %1 is the number (1.5)</extracomment>
        <translation>%1 l</translation>
    </message>
</context>
<context>
    <name>Errors</name>
    <message>
        <source>Could not open %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason (&quot;Permission denied&quot;)</extracomment>
        <translation>%1 ließ sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>%1 Frame might be corrupted. The stats file %2 holds a frame at byte %3 that Kibu cannot read. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder and start Kibu again.</source>
        <extracomment>%1 is the problem found (&quot;Unsupported key type.&quot;), %2 the stats file&apos;s path, %3 a byte offset in it</extracomment>
        <translation>%1 Der Datensatz ist vielleicht beschädigt. Die Statistikdatei %2 enthält bei Byte %3 einen Datensatz, den Kibu nicht lesen kann. Kibu hat die Datei nicht verändert. Wenn du Kibu mit leerem Verlauf starten willst, verschieb die Datei aus diesem Ordner und starte Kibu neu.</translation>
    </message>
    <message>
        <source>Could not create the folder %1</source>
        <extracomment>%1 is a folder path</extracomment>
        <translation>Der Ordner %1 ließ sich nicht anlegen</translation>
    </message>
    <message>
        <source>Kibu is already running (another Kibu process has %1 open). Only one Kibu can run at a time.</source>
        <extracomment>%1 is the path of a stats file</extracomment>
        <translation>Kibu läuft schon (ein anderer Kibu-Prozess hat %1 geöffnet). Es kann immer nur ein Kibu laufen.</translation>
    </message>
    <message>
        <source>Could not lock %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht sperren: %2</translation>
    </message>
    <message>
        <source>Could not delete %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht löschen: %2</translation>
    </message>
    <message>
        <source>Unsupported key type.</source>
        <extracomment>Begins the damaged stats file message: a stored key of an unknown kind</extracomment>
        <translation>Unbekannter Schlüsseltyp.</translation>
    </message>
    <message>
        <source>Unsupported value type.</source>
        <extracomment>Begins the damaged stats file message: a stored value of an unknown kind</extracomment>
        <translation>Unbekannter Werttyp.</translation>
    </message>
    <message>
        <source>Unsupported frame layout.</source>
        <extracomment>Begins the damaged stats file message: a record laid out in an unknown way</extracomment>
        <translation>Unbekannter Datensatzaufbau.</translation>
    </message>
    <message>
        <source>The stats file %1 is damaged at its start, so Kibu cannot read it. Kibu has not changed the file. To start Kibu with an empty history in its place, move the file out of that folder (keep it if you want to recover it later) and start Kibu again.</source>
        <extracomment>%1 is the path of the stats file</extracomment>
        <translation>Die Statistikdatei %1 ist am Anfang beschädigt, darum kann Kibu sie nicht lesen. Kibu hat die Datei nicht verändert. Wenn du Kibu mit leerem Verlauf starten willst, verschieb die Datei aus diesem Ordner (heb sie auf, falls du sie später retten willst) und starte Kibu neu.</translation>
    </message>
    <message>
        <source>Could not repair %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht reparieren: %2</translation>
    </message>
    <message>
        <source>Could not keep the damaged end of %1 in %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>Das beschädigte Ende von %1 ließ sich nicht in %2 sichern: %3</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is a file path, %2 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>The box %1 has no integer key left</source>
        <extracomment>%1 is the name of a stats store (&quot;water_entries&quot;)</extracomment>
        <translation>Im Speicher %1 ist kein ganzzahliger Schlüssel mehr frei</translation>
    </message>
    <message>
        <source>Could not compact box: Unexpected EOF.</source>
        <extracomment>The stats store ended early while it was being tidied up</extracomment>
        <translation>Speicher ließ sich nicht verdichten: Unerwartetes Dateiende.</translation>
    </message>
    <message>
        <source>Could not write to the box: %1</source>
        <extracomment>%1 is the system&apos;s reason (&quot;No space left on device&quot;)</extracomment>
        <translation>Schreiben in den Speicher fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>Could not rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file paths, %3 the system&apos;s reason</extracomment>
        <translation>%1 ließ sich nicht in %2 umbenennen: %3</translation>
    </message>
    <message>
        <source>cannot use the preferences file %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a file path, %2 the reason, such as &quot;the folder /home/ana/.config/kibu is not writable&quot;</extracomment>
        <translation>Die Einstellungsdatei %1 ist nicht nutzbar: %2</translation>
    </message>
    <message>
        <source>the folder %1 cannot be created</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>Der Ordner %1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>the folder %1 is not writable</source>
        <extracomment>Why the preferences file cannot be used; %1 is a folder path</extracomment>
        <translation>Der Ordner %1 ist nicht beschreibbar</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file</extracomment>
        <translation>Sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is larger than %1 MB, far more than any settings file</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 a number of megabytes</extracomment>
        <translation>Sie ist größer als %1 MB, viel zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>it holds JSON that is not an object of settings and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>Sie enthält JSON, das keine Einstellungen darstellt, und lässt sich nicht nach %1 verschieben</translation>
    </message>
    <message>
        <source>it cannot be parsed and cannot be moved to %1</source>
        <extracomment>Why the preferences file cannot be used; &quot;it&quot; is the file, %1 the path it could not be moved to</extracomment>
        <translation>Sie lässt sich nicht einlesen und nicht nach %1 verschieben</translation>
    </message>
    <message>
        <source>Kibu could not start: %1</source>
        <extracomment>Printed on the terminal; %1 is the reason</extracomment>
        <translation>Kibu konnte nicht starten: %1</translation>
    </message>
    <message>
        <source>Kibu could not start</source>
        <extracomment>The start-up failure dialog&apos;s headline; the reason is shown under it</extracomment>
        <translation>Kibu konnte nicht starten</translation>
    </message>
    <message>
        <source>cannot create %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path
----------
%1 is a folder path</extracomment>
        <translation>%1 lässt sich nicht anlegen</translation>
    </message>
    <message>
        <source>cannot write the lock file in %1</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a folder path</extracomment>
        <translation>Die Sperrdatei in %1 lässt sich nicht schreiben</translation>
    </message>
    <message>
        <source>Kibu is already running (process %1) but does not answer; end that process and start Kibu again</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is a process id</extracomment>
        <translation>Kibu läuft schon (Prozess %1), antwortet aber nicht; beende diesen Prozess und starte Kibu neu</translation>
    </message>
    <message>
        <source>Kibu is already running but does not answer</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;</extracomment>
        <translation>Kibu läuft schon, antwortet aber nicht</translation>
    </message>
    <message>
        <source>cannot listen on %1: the path is too long</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file</extracomment>
        <translation>Der Socket %1 lässt sich nicht öffnen: Der Pfad ist zu lang</translation>
    </message>
    <message>
        <source>cannot listen on %1: %2</source>
        <extracomment>Follows &quot;Kibu could not start: &quot;; %1 is the path of a socket file, %2 the system&apos;s reason</extracomment>
        <translation>Der Socket %1 lässt sich nicht öffnen: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <extracomment>Launch at login could not be read; %1 is a file path, %2 the reason</extracomment>
        <translation>%1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>cannot remove %1</source>
        <extracomment>Launch at login could not be turned off; %1 is a file path</extracomment>
        <translation>%1 lässt sich nicht entfernen</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <extracomment>Launch at login could not be turned on; %1 is a file path, %2 the reason</extracomment>
        <translation>%1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>unknown error</source>
        <extracomment>the reason shown when an action failed for a cause nobody named</extracomment>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>Exercises</name>
    <message>
        <source>Standing back extension</source>
        <translation>Rückbeuge im Stehen</translation>
    </message>
    <message>
        <source>Hands on your lower back, gently lean back and breathe.</source>
        <translation>Hände an den unteren Rücken, lehn dich sanft zurück und atme.</translation>
    </message>
    <message>
        <source>Neck tilts</source>
        <translation>Kopfneigen</translation>
    </message>
    <message>
        <source>Slowly tilt one ear towards each shoulder.</source>
        <translation>Neig langsam ein Ohr zur einen, dann zur anderen Schulter.</translation>
    </message>
    <message>
        <source>Shoulder rolls</source>
        <translation>Schulterkreisen</translation>
    </message>
    <message>
        <source>Roll your shoulders up, back and down.</source>
        <translation>Zieh die Schultern hoch, nach hinten und wieder runter.</translation>
    </message>
    <message>
        <source>Chest opener</source>
        <translation>Brustöffner</translation>
    </message>
    <message>
        <source>Clasp your hands behind you and lift your chest.</source>
        <translation>Verschränk die Hände hinter dir und heb die Brust.</translation>
    </message>
    <message>
        <source>Overhead reach</source>
        <translation>Nach oben strecken</translation>
    </message>
    <message>
        <source>Reach up tall, then lean gently to each side.</source>
        <translation>Streck dich nach oben, dann neig dich sanft zu beiden Seiten.</translation>
    </message>
    <message>
        <source>Forward fold</source>
        <translation>Vorbeuge</translation>
    </message>
    <message>
        <source>Soften your knees and let your upper body hang.</source>
        <translation>Lass die Knie locker und den Oberkörper hängen.</translation>
    </message>
    <message>
        <source>Marching on the spot</source>
        <translation>Marschieren auf der Stelle</translation>
    </message>
    <message>
        <source>Lift your knees and swing your arms.</source>
        <translation>Heb die Knie und schwing die Arme.</translation>
    </message>
    <message>
        <source>Eye break</source>
        <translation>Augenpause</translation>
    </message>
    <message>
        <source>Look at something about 6 metres away and relax your eyes.</source>
        <translation>Schau auf etwas in etwa 6 Metern Entfernung und entspann deine Augen.</translation>
    </message>
    <message>
        <source>Deep breathing</source>
        <translation>Tiefes Atmen</translation>
    </message>
    <message>
        <source>Breathe in for four counts, out for six.</source>
        <translation>Zähl beim Einatmen bis vier, beim Ausatmen bis sechs.</translation>
    </message>
</context>
<context>
    <name>EyeRest</name>
    <message>
        <source>Look at something far away</source>
        <translation>Schau in die Ferne</translation>
    </message>
    <message>
        <source>Thanks! Back to it.</source>
        <translation>Danke! Weiter geht’s.</translation>
    </message>
    <message>
        <source>Eye rest</source>
        <extracomment>Screen reader name of the eye-rest card</extracomment>
        <translation>Augenpause</translation>
    </message>
    <message>
        <source>Seconds left</source>
        <translation>Restliche Sekunden</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Ends this eye rest early</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>Seconds left of the eye rest, short (20 s)</extracomment>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>HeadsUp</name>
    <message>
        <source>Heads-up</source>
        <extracomment>Screen reader name of the card that announces a coming break</extracomment>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Alles klar</translation>
    </message>
    <message>
        <source>Start now</source>
        <extracomment>Starts the break at once</extracomment>
        <translation>Jetzt starten</translation>
    </message>
    <message>
        <source>Break in %1</source>
        <extracomment>%1 is the time until the break, as minutes:seconds (0:45)</extracomment>
        <translation>Pause in %1</translation>
    </message>
    <message>
        <source>Finish your thought, then we&apos;ll stretch together.</source>
        <translation>Denk den Gedanken zu Ende, dann dehnen wir uns zusammen.</translation>
    </message>
    <message>
        <source>*yaaawn*</source>
        <extracomment>The companion yawning, a sound rather than a word</extracomment>
        <translation>*gääähn*</translation>
    </message>
    <message>
        <source>Almost time...</source>
        <translation>Gleich ist es so weit...</translation>
    </message>
    <message>
        <source>Hmm, how long has it been?</source>
        <translation>Hmm, wie lange sitzen wir schon?</translation>
    </message>
    <message>
        <source>Oh. A while.</source>
        <translation>Oh. Ganz schön lange.</translation>
    </message>
    <message>
        <source>Nice run. Coffee can wait a minute.</source>
        <translation>Starke Runde. Der Kaffee kann kurz warten.</translation>
    </message>
    <message>
        <source>Long stretch of focus...</source>
        <translation>Ganz schön lange fokussiert...</translation>
    </message>
    <message>
        <source>Your shoulders agree.</source>
        <translation>Deine Schultern sehen das genauso.</translation>
    </message>
    <message>
        <source>Break coming up.</source>
        <translation>Gleich ist Pause.</translation>
    </message>
</context>
<context>
    <name>Notices</name>
    <message>
        <source>The settings file held something other than settings, so Kibu started with its default settings. The file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>Die Einstellungsdatei enthielt etwas anderes als Einstellungen, darum startet Kibu mit den Standardeinstellungen. Die Datei liegt jetzt unter %1.</translation>
    </message>
    <message>
        <source>The settings file could not be read, so Kibu started with its default settings. The damaged file was kept as %1.</source>
        <extracomment>Desktop notice at start-up; %1 is the path the file was moved to</extracomment>
        <translation>Die Einstellungsdatei ließ sich nicht lesen, darum startet Kibu mit den Standardeinstellungen. Die beschädigte Datei liegt jetzt unter %1.</translation>
    </message>
</context>
<context>
    <name>Onboarding</name>
    <message>
        <source>Find Settings any time in the system tray icon&apos;s menu.</source>
        <translation>Die Einstellungen findest du jederzeit im Menü des Kibu-Symbols im Infobereich.</translation>
    </message>
    <message>
        <source>Find Settings any time behind the gear in Kibu&apos;s window. Start Kibu again to bring the window back.</source>
        <translation>Die Einstellungen findest du jederzeit hinter dem Zahnrad in Kibus Fenster. Starte Kibu neu, um das Fenster zurückzuholen.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a focus or reminder length in minutes</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Meet Kibu</source>
        <translation>Das ist Kibu</translation>
    </message>
    <message>
        <source>A little companion who works beside you, not a tool that nags.</source>
        <translation>Ein kleiner Begleiter, der neben dir arbeitet – kein Tool, das nervt.</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Wie heißt du?</translation>
    </message>
    <message>
        <source>Kibu likes greeting friends by name.</source>
        <translation>Kibu begrüßt Freunde gern mit Namen.</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>How long do you like to focus?</source>
        <translation>Wie lange willst du dich am Stück konzentrieren?</translation>
    </message>
    <message>
        <source>50 minutes is a good place to start. You can change it anytime.</source>
        <translation>50 Minuten sind ein guter Anfang. Du kannst das jederzeit ändern.</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Fokusdauer</translation>
    </message>
    <message>
        <source>How strict should I be?</source>
        <translation>Wie streng soll ich sein?</translation>
    </message>
    <message>
        <source>Break mode</source>
        <translation>Pausenmodus</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>Allowed</source>
        <extracomment>the launch-at-login button, before and after the system allowed it</extracomment>
        <translation>Erlaubt</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Erlauben</translation>
    </message>
    <message>
        <source>Allowed. %1</source>
        <extracomment>read by a screen reader: %1 is the row&apos;s explanation below</extracomment>
        <translation>Erlaubt. %1</translation>
    </message>
    <message>
        <source>Not allowed. %1</source>
        <translation>Nicht erlaubt. %1</translation>
    </message>
    <message>
        <source>Water and smart pause</source>
        <translation>Wasser und smartes Pausieren</translation>
    </message>
    <message>
        <source>Both are optional. Change them anytime in Settings.</source>
        <translation>Beides ist optional. Du kannst es jederzeit in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Trinkerinnerungen</translation>
    </message>
    <message>
        <source>I&apos;ll ask now and then how much you&apos;ve had and keep a tally.</source>
        <translation>Ich frage ab und zu, wie viel du getrunken hast, und zähle mit.</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Augenpausen</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Zwischen den Pausen ein paar Sekunden in die Ferne schauen.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <source>Stop the timer when there is no keyboard or mouse.</source>
        <translation>Hält den Timer an, wenn Tastatur und Maus ruhen.</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Pausen bei Anrufen aufschieben</translation>
    </message>
    <message>
        <source>No stretch breaks while your camera or mic is on.</source>
        <translation>Keine Dehnpausen, solange Kamera oder Mikro an sind.</translation>
    </message>
    <message>
        <source>Heads-up</source>
        <extracomment>a switch: a short warning card before each break</extracomment>
        <translation>Vorwarnung</translation>
    </message>
    <message>
        <source>A short warning before each break.</source>
        <translation>Ein kurzer Hinweis vor jeder Pause.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Alles startklar, %1</translation>
    </message>
    <message>
        <source>Your system did not allow this. You can try again in Settings.</source>
        <translation>Dein System hat das nicht erlaubt. Du kannst es in den Einstellungen noch mal versuchen.</translation>
    </message>
    <message>
        <source>So I&apos;m ready as soon as you start work.</source>
        <translation>Damit ich bereit bin, sobald du loslegst.</translation>
    </message>
    <message>
        <source>Sounds good →</source>
        <translation>Klingt gut →</translation>
    </message>
    <message>
        <source>Let&apos;s go, %1! 🎉</source>
        <extracomment>the last card&apos;s button; %1 is the user&apos;s name</extracomment>
        <translation>Los geht’s, %1! 🎉</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Welcome to Kibu</source>
        <translation>Willkommen bei Kibu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Kibu could not save your choices: %1. Please try again.</source>
        <extracomment>%1 is the reason the save failed</extracomment>
        <translation>Kibu konnte deine Auswahl nicht speichern: %1. Bitte versuch es noch mal.</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Reminds you to stretch and take breaks.</source>
        <translation>Erinnert dich ans Dehnen und an Pausen.</translation>
    </message>
    <message>
        <source>Nudges you to drink water through the day.</source>
        <translation>Erinnert dich über den Tag ans Trinken.</translation>
    </message>
    <message>
        <source>Pauses itself when you step away or join a call.</source>
        <translation>Pausiert von selbst, wenn du weg bist oder telefonierst.</translation>
    </message>
    <message>
        <source>Keeps your streaks and stats.</source>
        <translation>Merkt sich deine Serien und Statistik.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Jede Pause jederzeit überspringen oder verschieben.</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Überspringen geht erst nach einem Teil der Pause.</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Streng</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Kein Überspringen. Nur im Notfall, ein paar Mal am Tag.</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Break mode</source>
        <translation>Pausenmodus</translation>
    </message>
    <message>
        <source>How strict should your buddy be about breaks?</source>
        <translation>Wie streng soll dein Kumpel bei Pausen sein?</translation>
    </message>
    <message>
        <source>switching the break mode</source>
        <translation>Wechseln des Pausenmodus</translation>
    </message>
    <message>
        <source>keeping the break mode</source>
        <translation>Beibehalten des Pausenmodus</translation>
    </message>
    <message>
        <source>Skip or snooze any break, anytime.</source>
        <translation>Jede Pause jederzeit überspringen oder verschieben.</translation>
    </message>
    <message>
        <source>Skip unlocks after part of the break is done.</source>
        <translation>Überspringen geht erst nach einem Teil der Pause.</translation>
    </message>
    <message>
        <source>No skipping. A couple of emergency skips a day.</source>
        <translation>Kein Überspringen. Nur im Notfall, ein paar Mal am Tag.</translation>
    </message>
    <message>
        <source>saving the break mode</source>
        <translation>Speichern des Pausenmodus</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message>
        <source>%1%</source>
        <extracomment>a share of the break, e.g. &quot;50%&quot;</extracomment>
        <translation>%1&#xa0;%</translation>
    </message>
    <message>
        <source>Skip unlocks after</source>
        <translation>Überspringen möglich nach</translation>
    </message>
    <message>
        <source>saving when skipping unlocks</source>
        <translation>Speichern von „Überspringen möglich nach“</translation>
    </message>
    <message>
        <source>saving the emergency skips</source>
        <translation>Speichern von „Notfall-Überspringen pro Tag“</translation>
    </message>
    <message>
        <source>Emergency skips per day</source>
        <translation>Notfall-Überspringen pro Tag</translation>
    </message>
    <message>
        <source>You skipped your last %1 breaks. Would %2 mode suit you better?</source>
        <extracomment>%1 is how many breaks in a row were skipped (always several), %2 a break mode: Easy, Medium</extracomment>
        <translation>Du hast deine letzten %1 Pausen übersprungen. Wäre der Modus „%2“ besser für dich?</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <extracomment>button; %1 is a break mode: Easy, Medium or Hard</extracomment>
        <translation>Zu „%1“ wechseln</translation>
    </message>
    <message>
        <source>Keep %1</source>
        <extracomment>button; %1 is the current break mode: Easy, Medium or Hard</extracomment>
        <translation>„%1“ behalten</translation>
    </message>
    <message>
        <source>Skip unlocks after %1% of the break</source>
        <extracomment>%1 is a percentage of the break&apos;s length, followed by the percent sign</extracomment>
        <translation>Überspringen nach %1&#xa0;% der Pause möglich</translation>
    </message>
    <message>
        <source>Exercises</source>
        <translation>Übungen</translation>
    </message>
    <message>
        <source>We rotate these so breaks never feel repetitive.</source>
        <translation>Wir wechseln sie ab, damit keine Pause langweilig wird.</translation>
    </message>
    <message>
        <source>%1s</source>
        <extracomment>an exercise&apos;s length in seconds, e.g. &quot;30s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the exercises</source>
        <translation>Speichern der Übungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>App behaviour and appearance.</source>
        <translation>Verhalten und Aussehen der App.</translation>
    </message>
    <message>
        <source>Kibu greets you by name</source>
        <translation>Kibu begrüßt dich mit Namen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>saving your name</source>
        <translation>Speichern deines Namens</translation>
    </message>
    <message>
        <source>Launch at login</source>
        <translation>Beim Anmelden starten</translation>
    </message>
    <message>
        <source>changing launch at login</source>
        <translation>Umstellen des Autostarts</translation>
    </message>
    <message>
        <source>Show timer in system tray</source>
        <translation>Timer im Infobereich zeigen</translation>
    </message>
    <message>
        <source>Show the countdown when you hover over the tray icon.</source>
        <translation>Zeigt die Restzeit, wenn du über das Symbol fährst.</translation>
    </message>
    <message>
        <source>saving the tray timer</source>
        <translation>Speichern des Timers im Infobereich</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Play a soft chime when a break starts.</source>
        <translation>Ein sanfter Klang, wenn eine Pause beginnt.</translation>
    </message>
    <message>
        <source>saving sounds</source>
        <translation>Speichern der Töne</translation>
    </message>
    <message>
        <source>Light</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <extracomment>appearance (colour theme)</extracomment>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>appearance: follow the system&apos;s colour theme</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>saving the appearance</source>
        <translation>Speichern des Aussehens</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <source>Your system did not allow this change.</source>
        <translation>Dein System hat diese Änderung nicht erlaubt.</translation>
    </message>
    <message>
        <source>Start Kibu when you log in.</source>
        <translation>Kibu startet, wenn du dich anmeldest.</translation>
    </message>
    <message>
        <source>Easy</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Locker</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Hard</source>
        <extracomment>a break mode (how strict breaks are)</extracomment>
        <translation>Streng</translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Einstellungsbereiche</translation>
    </message>
    <message>
        <source>storing launch at login</source>
        <translation>Speichern des Autostarts</translation>
    </message>
    <message>
        <source>Kibu could not finish %1: %2</source>
        <extracomment>%1 is what failed, e.g. &quot;saving the break mode&quot;; %2 the reason</extracomment>
        <translation>Fehler beim %1: %2</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>a duration in minutes, e.g. &quot;25 min&quot;</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Timer</source>
        <extracomment>a settings section in the sidebar</extracomment>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a settings section: water reminders</extracomment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Smart pausing</source>
        <translation>Smartes Pausieren</translation>
    </message>
    <message>
        <source>Your buddy won&apos;t nag you when you&apos;re already away or busy.</source>
        <translation>Dein Kumpel nervt nicht, wenn du gerade weg oder beschäftigt bist.</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away</source>
        <translation>Pausieren, wenn ich weg bin</translation>
    </message>
    <message>
        <source>No keyboard or mouse for a while counts as a break.</source>
        <translation>Eine Weile ohne Tastatur und Maus zählt als Pause.</translation>
    </message>
    <message>
        <source>saving pause when away</source>
        <translation>Speichern von „Pausieren, wenn ich weg bin“</translation>
    </message>
    <message>
        <source>Hold breaks during calls</source>
        <translation>Pausen bei Anrufen aufschieben</translation>
    </message>
    <message>
        <source>Waits until your call ends. A camera or microphone in use counts as a call.</source>
        <translation>Wartet, bis dein Anruf vorbei ist. Sind Kamera oder Mikro an, zählt das als Anruf.</translation>
    </message>
    <message>
        <source>saving hold during calls</source>
        <translation>Speichern von „Pausen bei Anrufen aufschieben“</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Silence all reminders until you turn this off.</source>
        <translation>Alle Erinnerungen stumm, bis du das wieder ausschaltest.</translation>
    </message>
    <message>
        <source>saving the away time</source>
        <translation>Speichern der Abwesenheitszeit</translation>
    </message>
    <message>
        <source>Count me as away after</source>
        <translation>Als abwesend gelten nach</translation>
    </message>
    <message>
        <source>How long you focus before each stretch break.</source>
        <translation>Wie lange du vor jeder Dehnpause fokussiert arbeitest.</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a focus length chip that lets the user type their own number of minutes</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Focus length</source>
        <translation>Fokusdauer</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <source>min</source>
        <extracomment>unit after the custom focus length field: minutes</extracomment>
        <translation>min</translation>
    </message>
    <message>
        <source>1 to 240</source>
        <translation>1 bis 240</translation>
    </message>
    <message>
        <source>saving the focus length</source>
        <translation>Speichern der Fokusdauer</translation>
    </message>
    <message>
        <source>saving the break length</source>
        <translation>Speichern der Pausendauer</translation>
    </message>
    <message>
        <source>Break length</source>
        <translation>Pausendauer</translation>
    </message>
    <message>
        <source>1 minute heads-up</source>
        <translation>1 Minute Vorwarnung</translation>
    </message>
    <message>
        <source>A gentle nudge before each break starts.</source>
        <translation>Ein sanfter Hinweis, bevor eine Pause beginnt.</translation>
    </message>
    <message>
        <source>saving the heads-up</source>
        <translation>Speichern der Vorwarnung</translation>
    </message>
    <message>
        <source>%1 breaks</source>
        <extracomment>a daily goal of breaks; %1 is always 3 or more</extracomment>
        <translation>%1 Pausen</translation>
    </message>
    <message>
        <source>saving the daily goal</source>
        <translation>Speichern des Tagesziels</translation>
    </message>
    <message>
        <source>Daily break goal</source>
        <translation>Tägliches Pausenziel</translation>
    </message>
    <message>
        <source>Eye rests</source>
        <translation>Augenpausen</translation>
    </message>
    <message>
        <source>Between breaks, a few seconds to look into the distance.</source>
        <translation>Zwischen den Pausen ein paar Sekunden in die Ferne schauen.</translation>
    </message>
    <message>
        <source>saving eye rests</source>
        <translation>Speichern der Augenpausen</translation>
    </message>
    <message>
        <source>saving the eye-rest interval</source>
        <translation>Speichern des Augenpausen-Abstands</translation>
    </message>
    <message>
        <source>Rest my eyes every</source>
        <translation>Augenpause alle</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>an eye rest&apos;s length in seconds, e.g. &quot;20 s&quot;</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>saving the eye-rest length</source>
        <translation>Speichern der Augenpausen-Dauer</translation>
    </message>
    <message>
        <source>Eye rest length</source>
        <translation>Dauer der Augenpause</translation>
    </message>
    <message>
        <source>Enter 1 to 240</source>
        <translation>1 bis 240 eingeben</translation>
    </message>
    <message>
        <source>A small card now and then asks how much you drank.</source>
        <translation>Eine kleine Karte fragt ab und zu, wie viel du getrunken hast.</translation>
    </message>
    <message>
        <source>Water reminders</source>
        <translation>Trinkerinnerungen</translation>
    </message>
    <message>
        <source>Only while the timer is running.</source>
        <translation>Nur, während der Timer läuft.</translation>
    </message>
    <message>
        <source>saving water reminders</source>
        <translation>Speichern der Trinkerinnerungen</translation>
    </message>
    <message>
        <source>saving the reminder interval</source>
        <translation>Speichern des Erinnerungsabstands</translation>
    </message>
    <message>
        <source>Remind me every</source>
        <translation>Erinnere mich alle</translation>
    </message>
    <message>
        <source>saving the water goal</source>
        <translation>Speichern des Trinkziels</translation>
    </message>
    <message>
        <source>Daily goal</source>
        <translation>Tagesziel</translation>
    </message>
    <message>
        <source>ml</source>
        <extracomment>unit after a water amount field: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Quick amount %1</source>
        <extracomment>%1 is the number of the quick amount field: 1, 2, 3</extracomment>
        <translation>Schnellmenge %1</translation>
    </message>
    <message>
        <source>saving a quick amount</source>
        <translation>Speichern einer Schnellmenge</translation>
    </message>
    <message>
        <source>Enter 50 to 2000</source>
        <translation>50 bis 2000 eingeben</translation>
    </message>
    <message>
        <source>Quick amounts</source>
        <translation>Schnellmengen</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>saving the language</source>
        <translation>Speichern der Sprache</translation>
    </message>
    <message>
        <source>Kibu will use this language after a restart</source>
        <translation>Kibu nutzt diese Sprache nach einem Neustart</translation>
    </message>
</context>
<context>
    <name>Stats</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a folder&apos;s path</extracomment>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>shown after &quot;Could not export:&quot;; %1 is a file&apos;s name, %2 the reason</extracomment>
        <translation>%1 ließ sich nicht schreiben: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <extracomment>a streak&apos;s length. English: &quot;1 day&quot; / &quot;%n days&quot;</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message>
        <source>Today</source>
        <extracomment>a chart&apos;s label under today&apos;s bar, in place of the weekday</extracomment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Goal reached. Your back thanks you!</source>
        <translation>Ziel erreicht. Dein Rücken dankt dir!</translation>
    </message>
    <message>
        <source>Your back thanks you!</source>
        <translation>Dein Rücken dankt dir!</translation>
    </message>
    <message numerus="yes">
        <source>%n days in a row. Keep going!</source>
        <extracomment>the streak is always 3 days or more here. English: &quot;%n days in a row. Keep going!&quot;</extracomment>
        <translation>
            <numerusform>%n Tag in Folge. Weiter so!</numerusform>
            <numerusform>%n Tage in Folge. Weiter so!</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready for your first stretch?</source>
        <translation>Bereit für deine erste Dehnpause?</translation>
    </message>
    <message>
        <source>Ready for your first stretch, %1?</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Bereit für deine erste Dehnpause, %1?</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>read by a screen reader for one bar: %1 is the day or month, %2 its value</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Water this week</source>
        <translation>Wasser diese Woche</translation>
    </message>
    <message>
        <source>Week</source>
        <extracomment>the water chart&apos;s range: the last seven days</extracomment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Year</source>
        <extracomment>the water chart&apos;s range: this year, month by month</extracomment>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Water chart range</source>
        <translation>Zeitraum des Wasser-Diagramms</translation>
    </message>
    <message>
        <source>Water this year</source>
        <translation>Wasser dieses Jahr</translation>
    </message>
    <message>
        <source>Days that met the goal: %1</source>
        <translation>Tage mit erreichtem Ziel: %1</translation>
    </message>
    <message>
        <source>No water goal</source>
        <translation>Kein Trinkziel</translation>
    </message>
    <message>
        <source>Water goal %1</source>
        <translation>Trinkziel %1</translation>
    </message>
    <message>
        <source>Export history to</source>
        <translation>Verlauf exportieren nach</translation>
    </message>
    <message>
        <source>Replace files?</source>
        <translation>Dateien ersetzen?</translation>
    </message>
    <message numerus="yes">
        <source>This folder already has %1. Replace them?</source>
        <extracomment>%1 lists the file names. English: &quot;This folder already has %1. Replace it?&quot; / &quot;... Replace them?&quot;</extracomment>
        <translation>
            <numerusform>Dieser Ordner enthält schon %1. Ersetzen?</numerusform>
            <numerusform>Dieser Ordner enthält schon %1. Alle ersetzen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Save your history as CSV files</source>
        <translation>Deinen Verlauf als CSV-Dateien speichern</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <source>Focus time today</source>
        <translation>Fokuszeit heute</translation>
    </message>
    <message>
        <source>Current streak</source>
        <translation>Aktuelle Serie</translation>
    </message>
    <message>
        <source>Skips used today</source>
        <translation>Heute übersprungen</translation>
    </message>
    <message>
        <source>Eye rests today</source>
        <translation>Augenpausen heute</translation>
    </message>
    <message>
        <source>Breaks this week</source>
        <translation>Pausen diese Woche</translation>
    </message>
    <message>
        <source>Water today</source>
        <translation>Wasser heute</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Remove today&apos;s last drink</source>
        <translation>Letztes Getränk von heute entfernen</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a card&apos;s label, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 skipped</source>
        <extracomment>eye rests skipped today, e.g. &quot;2 skipped&quot;</extracomment>
        <translation>%1 übersprungen</translation>
    </message>
    <message>
        <source>Eye rests today: %1, %2</source>
        <extracomment>read by a screen reader: %1 is how many eye rests were taken, %2 the &quot;%1 skipped&quot; text</extracomment>
        <translation>Augenpausen heute: %1, %2</translation>
    </message>
    <message>
        <source>%1 streak</source>
        <extracomment>%1 is this month&apos;s name, e.g. &quot;March streak&quot;</extracomment>
        <translation>Serie im %1</translation>
    </message>
    <message>
        <source>Filled days hit the daily break goal (%1).</source>
        <translation>Gefüllte Tage: Pausenziel (%1) erreicht.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <extracomment>water drunk today against the goal, e.g. &quot;1,250 of 2,000 ml&quot;</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Hydration streak: %1</source>
        <extracomment>%1 is the streak&apos;s length, e.g. &quot;3 days&quot;</extracomment>
        <translation>Trink-Serie: %1</translation>
    </message>
    <message>
        <source>%1 answered · %2 skipped</source>
        <extracomment>water cards today: %1 answered with a drink, %2 skipped</extracomment>
        <translation>%1 beantwortet · %2 übersprungen</translation>
    </message>
    <message>
        <source>Last: %1 at %2</source>
        <extracomment>the last drink today: %1 is the amount (e.g. &quot;250 ml&quot;), %2 the time (e.g. &quot;14:05&quot;)</extracomment>
        <translation>Zuletzt: %1 um %2</translation>
    </message>
    <message>
        <source>Nothing logged yet today</source>
        <translation>Heute noch nichts eingetragen</translation>
    </message>
    <message>
        <source>Could not undo the drink</source>
        <translation>Getränk ließ sich nicht entfernen</translation>
    </message>
    <message>
        <source>History exported</source>
        <translation>Verlauf exportiert</translation>
    </message>
    <message>
        <source>Could not export: %1</source>
        <extracomment>%1 is the reason</extracomment>
        <translation>Export fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>StepAway</name>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>A number of minutes, short (90 min)</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Coffee</source>
        <extracomment>a reason to step away, shown on a tile under its length</extracomment>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Lunch</source>
        <translation>Mittagessen</translation>
    </message>
    <message>
        <source>Walk or errands</source>
        <translation>Spaziergang, Erledigungen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>read by a screen reader for a tile: %1 is its length (e.g. &quot;15 min&quot;), %2 its name (e.g. &quot;Coffee&quot;)</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Lunch, errands or a walk? We&apos;ll pause your timer and start fresh when you&apos;re back.</source>
        <translation>Mittagessen, Erledigungen oder ein Spaziergang? Wir pausieren deinen Timer und starten neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Wie lange</translation>
    </message>
    <message>
        <source>Custom (minutes)</source>
        <translation>Eigene Dauer (Minuten)</translation>
    </message>
    <message>
        <source>1 to 480</source>
        <translation>1 bis 480</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>button: start stepping away (pauses the timer)</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <source>Custom</source>
        <extracomment>a tile where the user types their own number of minutes</extracomment>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Set minutes</source>
        <translation>Minuten festlegen</translation>
    </message>
    <message>
        <source>Enter 1 to 480 minutes</source>
        <translation>1 bis 480 Minuten eingeben</translation>
    </message>
    <message>
        <source>The timer is stopped, so there is nothing to pause. Start it first.</source>
        <translation>Der Timer ist gestoppt, also gibt es nichts zu pausieren. Starte ihn zuerst.</translation>
    </message>
</context>
<context>
    <name>Timer</name>
    <message>
        <source>Enjoy your break!</source>
        <translation>Genieß deine Pause!</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Restzeit</translation>
    </message>
    <message>
        <source>Your timer restarts when you&apos;re back.</source>
        <translation>Dein Timer startet neu, wenn du zurück bist.</translation>
    </message>
    <message>
        <source>I&apos;m back early</source>
        <translation>Bin schon zurück</translation>
    </message>
    <message>
        <source>not started</source>
        <extracomment>the captions under the timer&apos;s clock, e.g. &quot;24:59 until your next break&quot;</extracomment>
        <translation>nicht gestartet</translation>
    </message>
    <message>
        <source>until your next break</source>
        <translation>bis zur nächsten Pause</translation>
    </message>
    <message>
        <source>break on hold</source>
        <translation>Pause aufgeschoben</translation>
    </message>
    <message>
        <source>until your snoozed break</source>
        <translation>bis zur verschobenen Pause</translation>
    </message>
    <message>
        <source>welcome back</source>
        <translation>willkommen zurück</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>paused, no activity</source>
        <translation>pausiert, keine Aktivität</translation>
    </message>
    <message>
        <source>away</source>
        <translation>kurz weg</translation>
    </message>
    <message>
        <source>nice stretch!</source>
        <translation>gut gedehnt!</translation>
    </message>
    <message>
        <source>stretch break</source>
        <translation>Dehnpause</translation>
    </message>
    <message>
        <source>break waiting</source>
        <translation>Pause wartet</translation>
    </message>
    <message>
        <source>Easy mode</source>
        <extracomment>the current break mode (how strict breaks are)</extracomment>
        <translation>Lockerer Modus</translation>
    </message>
    <message>
        <source>Medium mode</source>
        <translation>Mittlerer Modus</translation>
    </message>
    <message>
        <source>Hard mode</source>
        <translation>Strenger Modus</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>read by a screen reader: %1 is a label such as &quot;Breaks today&quot;, %2 its value</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>the timer&apos;s main button</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Jetzt Pause machen</translation>
    </message>
    <message>
        <source>Step away</source>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <source>Breaks today</source>
        <translation>Pausen heute</translation>
    </message>
    <message>
        <source>Focus</source>
        <extracomment>a label under today&apos;s focus time, e.g. &quot;5h 20m&quot;</extracomment>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Day streak</source>
        <extracomment>a label under a number of days in a row</extracomment>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Water</source>
        <extracomment>a label under the water drunk today, e.g. &quot;1.5 L&quot;</extracomment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Ready when you are, %1</source>
        <extracomment>%1 is the user&apos;s name</extracomment>
        <translation>Bereit, wenn du es bist, %1</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <source>Stats</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>a button that opens a menu of more actions</extracomment>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Über Kibu</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Tray</name>
    <message>
        <source>On hold</source>
        <extracomment>Tray title while the break waits for the end of a call or of typing</extracomment>
        <translation>Aufgeschoben</translation>
    </message>
    <message>
        <source>Snoozed %1</source>
        <extracomment>Tray title; %1 is the snooze time left, as minutes:seconds (4:05)</extracomment>
        <translation>Verschoben %1</translation>
    </message>
    <message>
        <source>Hi!</source>
        <extracomment>Tray title when the user is back from an absence</extracomment>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>Tray title: the timer is paused</extracomment>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Away %1</source>
        <extracomment>Tray title while the user stepped away; %1 is the time left, as minutes:seconds (4:05)</extracomment>
        <translation>Kurz weg %1</translation>
    </message>
    <message>
        <source>Done!</source>
        <extracomment>Tray title: the break is over</extracomment>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Break</source>
        <extracomment>Tray title during a break (a noun)</extracomment>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stretch?</source>
        <extracomment>Tray title: a missed break is offered again</extracomment>
        <translation>Dehnen?</translation>
    </message>
    <message>
        <source>DND</source>
        <extracomment>Tray title while Do Not Disturb is on: short for &quot;Do Not Disturb&quot;</extracomment>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>%1 · DND</source>
        <extracomment>Tray title while Do Not Disturb is on; %1 is the title otherwise shown (4:05)</extracomment>
        <translation>%1 · Nicht stören</translation>
    </message>
    <message>
        <source>Kibu · %1</source>
        <extracomment>The tray icon&apos;s tooltip; %1 is the tray title (&quot;4:05&quot;, &quot;Paused&quot;)</extracomment>
        <translation>Kibu · %1</translation>
    </message>
    <message>
        <source>Step away</source>
        <extracomment>Submenu: leave the desk for a while, the timer waits</extracomment>
        <translation>Kurz weg</translation>
    </message>
    <message>
        <source>10 minutes</source>
        <extracomment>Step away for this long</extracomment>
        <translation>10 Minuten</translation>
    </message>
    <message>
        <source>30 minutes</source>
        <translation>30 Minuten</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message>
        <source>Custom…</source>
        <extracomment>Step away for a time the user types in</extracomment>
        <translation>Eigene Dauer…</translation>
    </message>
    <message>
        <source>Do Not Disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops the focus timer</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Start</source>
        <extracomment>Starts the focus timer</extracomment>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Resumes the paused focus timer</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <extracomment>Pauses the focus timer</extracomment>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Take a break now</source>
        <translation>Jetzt Pause machen</translation>
    </message>
    <message>
        <source>About Kibu</source>
        <translation>Über Kibu</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>Opens the statistics screen</extracomment>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>WaterCard</name>
    <message>
        <source>ml</source>
        <extracomment>Unit after the typed amount: millilitres</extracomment>
        <translation>ml</translation>
    </message>
    <message>
        <source>Amount in ml</source>
        <translation>Menge in ml</translation>
    </message>
    <message>
        <source>Add</source>
        <extracomment>Adds the typed amount of water as a drink</extracomment>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Could not save that drink. Please try again.</source>
        <translation>Das Getränk ließ sich nicht speichern. Bitte versuch es noch mal.</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Opens a field to type another amount of water than the preset ones</extracomment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Skip for now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>%1 of %2 today</source>
        <extracomment>Water drunk today against the day&apos;s goal: %1 is a number (1,250), %2 an amount with its unit (2,000 ml)</extracomment>
        <translation>%1 von %2 heute</translation>
    </message>
</context>
<context>
    <name>WelcomeBack</name>
    <message>
        <source>a moment</source>
        <extracomment>How long the user was away, less than a minute; fills &quot;You were away for %1, ...&quot;</extracomment>
        <translation>einen Moment</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <extracomment>How long the user was away; fills &quot;You were away for %1, ...&quot;. English: &quot;1 minute&quot; / &quot;%n minutes&quot;</extracomment>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Welcome back!</source>
        <translation>Willkommen zurück!</translation>
    </message>
    <message>
        <source>Welcome back, {name}!</source>
        <extracomment>{name} is the user&apos;s name; keep it as it is</extracomment>
        <translation>Willkommen zurück, {name}!</translation>
    </message>
    <message>
        <source>Start focus</source>
        <translation>Fokus starten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <source>You were away for %1, so we paused your timer and counted it as a break.</source>
        <extracomment>%1 is how long the user was away: &quot;a moment&quot; or &quot;%n minutes&quot;</extracomment>
        <translation>Du warst %1 weg, also haben wir deinen Timer pausiert und das als Pause gezählt.</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Time for some water?</source>
        <extracomment>the water card&apos;s question</extracomment>
        <translation>Zeit für einen Schluck Wasser?</translation>
    </message>
    <message>
        <source>Time for some water, {name}?</source>
        <extracomment>the water card&apos;s question to a user with a name: keep {name} as it is, it becomes the name</extracomment>
        <translation>Zeit für einen Schluck Wasser, {name}?</translation>
    </message>
    <message>
        <source>Nice stretch!</source>
        <extracomment>said when a break is done</extracomment>
        <translation>Gut gedehnt!</translation>
    </message>
    <message>
        <source>Nice stretch, {name}!</source>
        <extracomment>said to a user with a name when a break is done: keep {name} as it is, it becomes the name</extracomment>
        <translation>Gut gedehnt, {name}!</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
</TS>
