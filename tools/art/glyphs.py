"""What the scene survey knows of the glyphs that things are drawn from: how large each thing is in life, and which
show writing that a mirror would turn backwards."""

# The longest side of each thing in life, in centimetres, roughly: things of one number stand beside each other at
# about one size, and a thing drawn at twice the size of its neighbours' life sizes, or more, looks out of scale.
_BY_SIZE = {
    2: "coin ring game_die paperclip pushpin round_pushpin gem_stone peanuts beetle cockroach lady_beetle ant fly "
       "honeybee mosquito cricket pill drop_of_blood",
    3: "ice_cube",
    5: "egg chestnut black_chess_pawn nazar_amulet military_medal rosette mushroom jigsaw_puzzle_piece nut_and_bolt "
       "lock open_lock garlic hook link_symbol spider snail worm bookmark beans battery black_nib blossom blueberries "
       "candy fish_cake_with_swirl_design linked_paperclips olive reminder_ribbon safety_pin sewing_needle sushi",
    7: "butterfly cookie cupcake dumpling fortune_cookie key lipstick nail_polish stopwatch",
    9: "old_key lemon tangerine onion potato tomato red_apple pear hot_pepper salt_shaker mouse hamsa magnet "
       "prayer_beads pouch spool_of_thread ball_of_yarn label watch compass electric_light_bulb sponge cheese_wedge "
       "scorpion baby_chick petri_dish lower_left_crayon peach cherries strawberry kiwifruit adhesive_bandage bagel "
       "bar_of_soap bellhop_bell closed_lock_with_key doughnut electric_plug falafel fallen_leaf green_apple "
       "hamburger oyster rice_ball rice_cracker ribbon shortcake shrimp spiral_shell sports_medal mouse_trap",
    12: "admission_tickets avocado bell_pepper beverage_box custard fried_shrimp hibiscus mango maple_leaf "
        "roll_of_paper sandwich tamale ticket timer_clock",
    15: "spoon teacup_without_handle hot_beverage eyeglasses hourglass black_scissors feather pencil test_tube "
        "tumbler_glass wine_glass beer_mug jar bone alarm_clock camera crystal_ball bell bowl_with_spoon carrot "
        "grapes poultry_leg cut_of_meat meat_on_bone pretzel diya_lamp lizard baby_bottle lotion_bottle canned_food "
        "honey_pot electric_torch screwdriver magic_wand straight_ruler triangular_ruler lower_left_paintbrush memo "
        "envelope playing_card_black_joker flower_playing_cards videocassette bacon yo__yo socks gloves rat bat owl "
        "dove_of_peace parrot duck bird rabbit wilted_flower rose gear broccoli bubble_tea butter "
        "chocolate_bar cocktail_glass coconut cooked_rice croissant glass_of_milk goggles hot_dog ice_cream "
        "incoming_envelope knot lollipop lower_left_ballpoint_pen lower_left_fountain_pen mate_drink "
        "roasted_sweet_potato steaming_bowl syringe taco tropical_drink waffle spiral_note_pad",
    20: "aubergine banana bento_box burrito candle card_index crab cucumber cup_with_straw green_salad headphone "
        "hedgehog joystick left__pointing_magnifying_glass microphone oden pancakes popcorn stuffed_flatbread "
        "telephone_receiver toothbrush",
    25: "turtle skull teapot mantelpiece_clock closed_book blue_book green_book orange_book notebook ledger open_book "
        "calendar clipboard scroll bottle_with_popping_cork ear_of_maize bread cooking pie melon hammer wrench "
        "dagger_knife hocho fork_and_knife funeral_urn amphora potted_plant seedling cactus bouquet nesting_dolls "
        "japanese_dolls teddy_bear trophy top_hat womans_hat billed_cap crown purse handbag shield telescope "
        "microscope alembic radio black_telephone postal_horn abacus wrapped_present jack__o__lantern moyai scales "
        "newspaper rolled__up_newspaper file_folder card_file_box books musical_score artist_palette necktie scarf "
        "mirror earth_globe_americas earth_globe_asia__australia earth_globe_europe__africa globe_with_meridians "
        "soccer_ball baseball roller_skate basket herb steam_locomotive rocket sailboat carousel_horse toolbox "
        "money_bag womans_boots athletic_shoe ballet_shoes birthday_cake bookmark_tabs brick card_index_dividers "
        "chopsticks clinking_beer_mugs clinking_glasses curry_and_rice ear_of_rice film_frames flat_shoe fondue "
        "graduation_cap hammer_and_wrench high__heeled_shoe last_quarter_moon_with_face leafy_green mans_shoe "
        "notebook_with_decorative_cover open_file_folder page_facing_up page_with_curl performing_arts pineapple "
        "pot_of_food ringed_planet rock sake_bottle_and_cup satellite shallow_pan_of_food spaghetti "
        "spiral_calendar_pad sunflower thermometer thong_sandal video_camera watermelon womans_sandal",
    30: "curling_stone fish hiking_boot ice_skate military_helmet rugby_football squid spider_web",
    40: "snake bucket wastebasket package shopping_bags briefcase cat school_satchel drum_with_drumsticks trumpet "
        "accordion ballot_box_with_ballot boomerang closed_mailbox_with_raised_flag fax_machine film_projector "
        "frame_with_picture izakaya_lantern lobster pine_decoration plunger printer shorts stethoscope tulip "
        "wind_chime",
    45: "keyboard",
    60: "violin banjo baguette_bread luggage axe carpentry_saw hammer_and_pick broom dog chains placard world_map "
        "t__shirt womans_clothes fire_extinguisher anchor sled bow_and_arrow crossed_swords kite wood "
        "badminton_racquet_and_shuttlecock one__piece_swimsuit pick pinata satellite_antenna saxophone tanabata_tree "
        "wheel",
    85: "cricket_bat_and_ball",
    100: "coat dress jeans kimono chair closed_umbrella oil_drum file_cabinet guitar lab_coat sari umbrella",
    120: "basketball_and_hoop crutch probing_cane",
    150: "ice_hockey_stick_and_puck",
    180: "fuel_pump",
    200: "ladder fishing_pole_and_fish",
}
SIZES = {glyph: size for size, glyphs in _BY_SIZE.items() for glyph in glyphs.split()}

# Things whose pictures show letters, numbers or signs, which a mirrored copy shows backwards. The newspapers and the
# spiral pad show only lines and a grid, which look alike either way round.
WRITING = {"calendar", "tear__off_calendar", "money_bag", "musical_score"}

# Glyphs that show one thing as a player names it: a desk bell is a bell, an ice skate and a roller skate are skates, a
# hammer crossed with a pick or with a wrench is the one pair of crossed tools, and a padlock is a padlock, shut, open
# or with its key.
_SAME_THING = {
    "bell": "bell bellhop_bell",
    "skate": "roller_skate ice_skate",
    "camera": "camera video_camera",
    "key": "key old_key",
    "boot": "hiking_boot womans_boots mans_shoe",
    "hat": "top_hat womans_hat billed_cap",
    "globe": "globe_with_meridians earth_globe_americas earth_globe_asia__australia earth_globe_europe__africa",
    "telephone": "black_telephone telephone_receiver",
    "pencil": "pencil lower_left_crayon",
    "crossed_tools": "hammer_and_pick hammer_and_wrench",
    "padlock": "lock open_lock closed_lock_with_key",
    "mug": "beer_mug clinking_beer_mugs",
}
THING = {glyph: thing for thing, glyphs in _SAME_THING.items() for glyph in glyphs.split()}
